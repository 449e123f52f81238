#!/usr/bin/env bash
# scripts/package builds a Debian package whose control data, contents and
# maintainer scripts are right. The package is unpacked into a temporary root,
# never installed on this machine; as root, its maintainer scripts are run
# against that root (DPKG_ROOT) to check the shared folders, an upgrade that
# keeps the user's files, and a purge that leaves only those.
# Run as root, real users of the group lpadmin (made for the test, and taken
# away again) share the store and the working folder.
#   package_test.sh SOURCE_FOLDER BUILD_FOLDER VERSION SHARED_STORE_USER
set -uo pipefail
source_folder=$1
build=$2
version=$3
store_user=$4
source "$(dirname "$0")/installed_layout.sh"

deb=$("$source_folder/scripts/package" "$build" | tail -n 1)
if [[ ! -f "$deb" ]]; then
    echo "FAIL: scripts/package made no package" >&2
    exit 1
fi
work=$(mktemp -d)
# What the test changes on the machine itself, to be given back at its end:
# the users it makes, the existing users it adds to lpadmin, and the group
# when the maintainer scripts made it.
made_users=()
joined_users=()
getent group lpadmin >/dev/null && had_lpadmin=1 || had_lpadmin=0
cleanup() {
    local user
    for user in "${joined_users[@]}"; do
        gpasswd -d "$user" lpadmin >/dev/null 2>&1
    done
    for user in "${made_users[@]}"; do
        userdel "$user" 2>/dev/null
    done
    ((had_lpadmin)) || groupdel lpadmin 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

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

# What the package holds for the archive's checks: the fields within their
# limits, Installed-Size counting the working folder postinst copies, the
# programs built with every hardening flag of the distribution.
while IFS= read -r line; do
    ((${#line} <= 80)) || fail "a description line is longer than 80 characters: $line"
done < <(field Description)
shipped_size=$(dpkg-deb --fsys-tarfile "$deb" | tar -t -v --wildcards './usr/share/quillmere/workdir/*' |
    awk '{ total += $3 } END { print int(total / 1024) }')
(($(field Installed-Size) > 2 * shipped_size)) ||
    fail "Installed-Size $(field Installed-Size) KiB leaves out the seeded copy of $shipped_size KiB"

# lintian: no error, and every warning explained in the README.
lintian_says=$(lintian "$deb" 2>/dev/null)
[[ -z $(grep '^E:' <<<"$lintian_says") ]] || fail "lintian finds errors: $(grep '^E:' <<<"$lintian_says")"
while read -r _ _ tag _; do
    grep -q "\`$tag\`" "$source_folder/README.md" || fail "lintian warns $tag and the README says nothing of it"
done < <(grep '^W:' <<<"$lintian_says")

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
for program in usr/libexec/quillmere/quillmere usr/lib/cups/filter/quillmere-correct; do
    [[ $(readelf -d "$root/$program") =~ BIND_NOW|FLAGS.*NOW ]] || fail "$program is not linked with bindnow"
    [[ $(readelf -W --dyn-syms "$root/$program") == *_chk@* ]] || fail "$program uses no fortified function"
done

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
[[ $(stat -c '%a %G' "$shared/registry/machine.reg") == "664 lpadmin" ]] ||
    fail "the upgrade left the settings $(stat -c '%a %G' "$shared/registry/machine.reg")"

# What an earlier version made, or a run as root: a model folder and a file
# only their owner may change. prepare-shared-folder gives them to the group;
# the shipped files stay read-only.
mkdir -m 755 "$workdir/Lumen 5000"
chgrp root "$workdir/Lumen 5000"
echo "an old gray balance" >"$workdir/Lumen 5000/Old.ton"
chmod 644 "$workdir/Lumen 5000/Old.ton"
chgrp root "$workdir/Lumen 5000/Old.ton"
touch "$shared/registry/machine.reg.lock"
chmod 600 "$shared/registry/machine.reg.lock"
"$root/usr/libexec/quillmere/prepare-shared-folder" || fail "prepare-shared-folder failed"
for entry in "Lumen 5000:2775" "Lumen 5000/Old.ton:664" "kamein.bmp:644"; do
    path=$workdir/${entry%:*}
    [[ $(stat -c '%a %G' "$path") == "${entry##*:} lpadmin" ]] ||
        fail "prepare-shared-folder left ${entry%:*} $(stat -c '%a %G' "$path")"
done
[[ $(stat -c '%a' "$shared/registry/machine.reg.lock") == 660 ]] ||
    fail "prepare-shared-folder left the lock file $(stat -c '%a' "$shared/registry/machine.reg.lock")"
rm -r "$workdir/Lumen 5000"

# Two members of lpadmin and one outsider, each with a umask that would keep
# the others out, and root, take turns: every member may change what another
# made, the outsider starts but may not save, and each keeps their own
# quit-notice choice.
tester=$work/bin/shared_store_user
install -D -m 755 "$store_user" "$tester"
chmod 755 "$work"
run_as() { # USER UMASK FILE
    local home=$work/home/$1
    install -d -o "$1" "$home"
    runuser -u "$1" -- env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        sh -c 'umask "$1"; shift; exec "$@"' sh "$2" "$tester" "$shared/registry" "$3" 2>&1
}
expect_run() { # WHAT EXPECTED USER UMASK FILE
    local said
    said=$(run_as "$3" "$4" "$5" | tr '\n' '|')
    [[ "$said" == "$2" ]] || fail "$1: $said"
}
for user in qmt-ana qmt-ben qmt-eva; do
    if ! getent passwd "$user" >/dev/null; then
        useradd --system --no-create-home --shell /usr/sbin/nologin "$user" && made_users+=("$user")
    fi
done
for user in qmt-ana qmt-ben; do
    id -nG "$user" | tr ' ' '\n' | grep -qx lpadmin && continue
    usermod -a -G lpadmin "$user" || fail "$user could not join lpadmin"
    [[ " ${made_users[*]} " == *" $user "* ]] || joined_users+=("$user")
done
rm -f "$shared/registry/"*
model=$workdir/Lumen\ 9000/RGB
expect_run "the first member" "quit notice 65535|start ok|save ok|" qmt-ana 022 "$model/Ana.ton"
expect_run "the second member after the first" "quit notice 65535|start ok|save ok|" qmt-ben 077 "$model/Ana.ton"
expect_run "the first member again" "quit notice 1|start ok|save ok|" qmt-ana 077 "$model/Ana.ton"
expect_run "an outsider" "quit notice 65535|start ok|save refused|" qmt-eva 022 "$model/Eva.ton"
(umask 077 && XDG_CONFIG_HOME=$work/home/root/.config "$tester" "$shared/registry" "$model/Root.ton" \
    >/dev/null) || fail "root could not save"
expect_run "a member after root" "quit notice 1|start ok|save ok|" qmt-ben 022 "$model/Root.ton"
# Saving the file already chosen leaves the settings alone; another one
# changes what root wrote last.
expect_run "a member's own choice after root's" "quit notice 1|start ok|save ok|" qmt-ben 077 \
    "$model/Ben.ton"
for entry in "$shared/registry/machine.reg:664" "$shared/registry/machine.reg.lock:664" \
    "$workdir/Lumen 9000:2775" "$model:2775" "$model/Ana.ton:664" "$model/Root.ton:664"; do
    [[ $(stat -c '%a %G' "${entry%:*}") == "${entry##*:} lpadmin" ]] ||
        fail "${entry%:*} is $(stat -c '%a %G' "${entry%:*}"), not ${entry##*:} lpadmin"
done
[[ -z $(find "$shared" -name 'user.reg*') ]] || fail "a user's own settings went to the shared folder"
rm -r "$workdir/Lumen 9000"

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
