# shellcheck shell=bash
# Checks of an installed tree, shared by the install and the package tests:
# sourced, then check_installed_layout ROOT BUILD_FOLDER VERSION. Every fault
# found is reported with fail(); the caller ends with the status.

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

# mode of PATH (below ROOT) must be MODE, and it must be a regular file.
expect_file() {
    local root=$1 path=$2 mode=$3
    if [[ ! -f "$root/$path" || -L "$root/$path" ]]; then
        fail "$path is missing"
        return
    fi
    local actual
    actual=$(stat -c %a "$root/$path")
    [[ "$actual" == "$mode" ]] || fail "$path has mode $actual, not $mode"
}

check_installed_layout() {
    local root=$1 build=$2 version=$3

    # The programs, the command on the PATH and the CUPS filter in CUPS's folder.
    local program
    for program in usr/bin/quillmere usr/bin/quillmere-apply usr/libexec/quillmere/quillmere \
        usr/libexec/quillmere/prepare-shared-folder usr/lib/cups/filter/quillmere-correct \
        usr/sbin/quillmere-correct-queue; do
        expect_file "$root" "$program" 755
    done
    expect_file "$root" usr/share/applications/quillmere.desktop 644
    expect_file "$root" usr/share/doc/quillmere/README.md 644

    # The shipped working folder, byte for byte and read-only, without the
    # substitute driver-extension library of the tests and the demo.
    local shipped=usr/share/quillmere/workdir file count=0
    while IFS= read -r file; do
        [[ "$file" == driver/* ]] && continue
        count=$((count + 1))
        expect_file "$root" "$shipped/$file" 644
        cmp -s "$build/workdir/$file" "$root/$shipped/$file" || fail "$shipped/$file differs from the build's"
    done < <(cd "$build/workdir" && find . -type f | sed 's|^\./||')
    ((count >= 5)) || fail "the build's working folder holds only $count files"
    [[ -z $(find "$root" -name QXSET32.so) ]] || fail "the substitute QXSET32.so was installed"
    [[ -z $(find "$root/$shipped" -type d ! -perm 755) ]] || fail "a shipped folder is not mode 755"

    # The icon in every hicolor size, a PNG of that size with a picture on it.
    local side icon
    for side in 16 22 24 32 48 64 128 256; do
        icon=usr/share/icons/hicolor/${side}x${side}/apps/quillmere.png
        expect_file "$root" "$icon" 644
        [[ -f "$root/$icon" ]] || continue
        [[ $(identify -format '%m %wx%h' "$root/$icon") == "PNG ${side}x${side}" ]] ||
            fail "$icon is not a ${side}x${side} PNG"
        (($(identify -format '%k' "$root/$icon") > 8)) || fail "$icon is nearly blank"
    done

    # The menu entry: valid, and naming the installed command and icon.
    local entry=$root/usr/share/applications/quillmere.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses the menu entry"
    grep -qx 'Exec=quillmere' "$entry" || fail "the menu entry does not start the command quillmere"
    grep -qx 'Icon=quillmere' "$entry" || fail "the menu entry does not show the icon quillmere"

    # The installed command answers without a display.
    local answer
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/quillmere" --version) ||
        fail "quillmere --version failed"
    [[ "$answer" == "quillmere $version" ]] || fail "quillmere --version says \"$answer\""
    # In the locale's language, from the catalogues built into the program.
    local locale first
    for locale in "en_US.UTF-8 Usage:" "C Uso:"; do
        first=${locale#* }
        answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL \
                     -u LC_MESSAGES LANG="${locale%% *}" "$root/usr/bin/quillmere" --help) ||
            fail "quillmere --help failed"
        [[ "$answer" == "$first quillmere "* ]] ||
            fail "quillmere --help under LANG=${locale%% *} says \"${answer%%$'\n'*}\""
    done
    answer=$("$root/usr/bin/quillmere-apply" --version) || fail "quillmere-apply --version failed"
    [[ "$answer" == "quillmere-apply $version" ]] || fail "quillmere-apply --version says \"$answer\""
}
