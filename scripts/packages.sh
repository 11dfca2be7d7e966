# The Debian 12 packages that the project needs. Sourced by `play` and `test`.

PLAY_PACKAGES=(
    # building
    clang lld cmake ninja-build pkgconf
    # the game
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libgl1 libgl1-mesa-dri
    libcurl4-openssl-dev ca-certificates rapidjson-dev libcli11-dev libcpp-httplib-dev
    # the art
    python3 python3-numpy python3-pil librsvg2-bin fonts-quicksand fonts-wqy-microhei
    abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-mp3
)
# Node from another source brings its own npm, and Debian's cannot be installed beside it.
command -v npm >/dev/null || PLAY_PACKAGES+=(npm)

TEST_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    libgtest-dev libgmock-dev libclang-rt-14-dev llvm-14 clang-format clang-tidy openjdk-17-jdk-headless
    libegl1 libegl-mesa0 xvfb xauth xdotool
)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}
