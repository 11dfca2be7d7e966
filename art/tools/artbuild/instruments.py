"""The names of the General MIDI programs, in order."""

from . import values

DRUMS = "drums"
PROGRAMS = [name.strip() for name in """
piano, bright piano, electric grand, honky-tonk, electric piano, electric piano 2, harpsichord,
clavinet, celesta, glockenspiel, music box, vibraphone, marimba, xylophone, tubular bells, dulcimer,
drawbar organ, percussive organ, rock organ, church organ, reed organ, accordion, harmonica,
bandoneon, nylon guitar, steel guitar, jazz guitar, clean guitar, muted guitar, overdriven guitar,
distortion guitar, guitar harmonics, acoustic bass, finger bass, pick bass, fretless bass,
slap bass, slap bass 2, synth bass, synth bass 2, violin, viola, cello, contrabass, tremolo strings,
pizzicato, harp, timpani, strings, slow strings, synth strings, synth strings 2, choir aahs,
voice oohs, synth voice, orchestra hit, trumpet, trombone, tuba, muted trumpet, french horn, brass,
synth brass, synth brass 2, soprano sax, alto sax, tenor sax, baritone sax, oboe, english horn,
bassoon, clarinet, piccolo, flute, recorder, pan flute, blown bottle, shakuhachi, whistle, ocarina,
square lead, saw lead, calliope, chiff, charang, voice lead, fifths, bass lead, new age pad,
warm pad, polysynth, choir pad, bowed pad, metallic pad, halo pad, sweep pad, rain, soundtrack,
crystal, atmosphere, brightness, goblins, echoes, sci-fi, sitar, banjo, shamisen, koto, kalimba,
bagpipe, fiddle, shanai, tinkle bell, agogo, steel drums, woodblock, taiko, melodic tom, synth drum,
reverse cymbal, fret noise, breath noise, seashore, bird tweet, telephone, helicopter, applause,
gunshot""".split(",")]


def directive(instrument):
    """The ABC line that chooses an instrument."""
    if instrument == DRUMS:
        return "%%MIDI channel 10"
    program = PROGRAMS.index(instrument) if instrument in PROGRAMS else instrument
    values.expect(program in range(len(PROGRAMS)), instrument, "a General MIDI instrument")
    return f"%%MIDI program {program}"
