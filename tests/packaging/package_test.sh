#!/usr/bin/env bash
# scripts/package builds a Debian package whose control data, contents and
# maintainer scripts are right. The package is unpacked into a temporary root,
# never installed on this machine; as root, its maintainer scripts are run
# against that root (DPKG_ROOT) to check the shared folders, an upgrade that
# keeps the user's files, and a purge that leaves only those.
#   package_test.sh SOURCE_FOLDER BUILD_FOLDER VERSION
set -uo pipefail
source_folder=$1
build=$2
version=$3
source "$(dirname "$0")/installed_layout.sh"

deb=$("$source_folder/scripts/package" "$build" | tail -n 1)
if [[ ! -f "$deb" ]]; then
    echo "FAIL: scripts/package made no package" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Control data: the dependencies are computed from the binaries.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == quillmere ]] || fail "Package is $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version is $(field Version)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture is $(field Architecture)"
[[ -n $(field Maintainer) && -n $(field Description) ]] || fail "no Maintainer or Description"
depends=$(field Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libcups2 libjpeg62-turbo libpng16-16 libtiff6 libc6 adduser; do
    [[ "$depends" =~ (^|, )$library( |,|$) ]] || fail "Depends lacks $library: $depends"
done

# Contents: everything belongs to root, and nothing outside /usr ships.
listing=$(dpkg-deb -c "$deb")
[[ -z $(awk '$2 != "root/root"' <<<"$listing") ]] || fail "the package has files not owned by root"
[[ -z $(awk '$6 !~ /^\.\/(usr\/.*)?$/' <<<"$listing") ]] || fail "the package ships files outside /usr"

# Maintainer scripts.
dpkg-deb -e "$deb" "$work/control"
for script in postinst prerm postrm; do
    expect_file "$work/control" "$script" 755
    sh -n "$work/control/$script" || fail "$script is not a valid shell script"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
check_installed_layout "$root" "$build" "$version"

# Without root the checks so far still count; the rest is reported as
# skipped (77, the test's SKIP_RETURN_CODE) rather than passed.
if [[ $(id -u) -ne 0 ]]; then
    echo "The maintainer scripts need root to give the folders to the group lpadmin; not run." >&2
    [[ $status -ne 0 ]] && exit $status
    exit 77
fi

export DPKG_ROOT=$root
shared=$root/var/lib/quillmere
shipped=$root/usr/share/quillmere/workdir
workdir=$shared/workdir

"$work/control/postinst" configure || fail "postinst configure failed"
for folder in "$workdir" "$shared/registry"; do
    [[ $(stat -c '%a %U %G' "$folder") == "2775 root lpadmin" ]] ||
        fail "$folder is $(stat -c '%a %U %G' "$folder"), not 2775 root lpadmin"
done
diff -r "$shipped" "$workdir" >/dev/null || fail "the working folder is not seeded with the shipped data"
[[ -z $(find "$workdir" -mindepth 1 \( -type d ! -perm 2775 -o -type f ! -perm 644 \
    -o ! -group lpadmin \)) ]] || fail "a seeded file or folder has the wrong mode or group"

# The user works: changes a shipped file, saves an own file, deletes a
# shipped one; an upgrade brings a new version of a file nobody changed.
echo "NALVO Lumen 7000 changed by the user" >"$workdir/qxqmpl.ini"
mkdir -p "$workdir/Lumen 7000"
echo "the user's gray balance" >"$workdir/Lumen 7000/Mine.ton"
echo "settings" >"$shared/registry/machine.reg"
rm "$workdir/gscale255.bmp"
echo "a newer template" >"$shipped/kamein.bmp"
"$work/control/postinst" configure || fail "postinst configure failed on the upgrade"
[[ $(cat "$workdir/qxqmpl.ini") == "NALVO Lumen 7000 changed by the user" ]] ||
    fail "the upgrade overwrote the user's changed qxqmpl.ini"
[[ -f "$workdir/Lumen 7000/Mine.ton" && -f "$shared/registry/machine.reg" ]] ||
    fail "the upgrade lost the user's files"
cmp -s "$shipped/gscale255.bmp" "$workdir/gscale255.bmp" || fail "a deleted shipped file was not seeded again"
cmp -s "$shipped/kamein.bmp" "$workdir/kamein.bmp" || fail "an unchanged shipped file was not brought up to date"

# A plain removal keeps everything; a purge keeps only the user's files, and says so.
"$work/control/postrm" remove || fail "postrm remove failed"
[[ -f "$shared/registry/machine.reg" && -f "$workdir/kamein.bmp" ]] || fail "a removal took files away"
message=$("$work/control/postrm" purge 2>&1) || fail "postrm purge failed"
left=$(cd "$shared" && find . | sort | tr '\n' '|')
[[ "$left" == ".|./workdir|./workdir/Lumen 7000|./workdir/Lumen 7000/Mine.ton|./workdir/qxqmpl.ini|" ]] ||
    fail "the purge left $left"
[[ "$message" == *"kept in $workdir"* ]] || fail "the purge did not say where the files are kept: $message"
rm -r "$workdir/Lumen 7000" "$workdir/qxqmpl.ini"
"$work/control/postrm" purge 2>/dev/null || fail "a second purge failed"
[[ ! -e "$shared" ]] || fail "a purge with no user files left $shared"
exit $status
