"""Turns the text sources of the art into the files that the game loads."""
