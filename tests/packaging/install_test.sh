#!/usr/bin/env bash
# cmake --install into a temporary root (DESTDIR) lays out the program, the
# CUPS filter, the shipped data, the menu entry, the icons and the documentation.
#   install_test.sh BUILD_FOLDER VERSION
set -uo pipefail
build=$1
version=$2
source "$(dirname "$0")/installed_layout.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
check_installed_layout "$root" "$build" "$version"
exit $status
