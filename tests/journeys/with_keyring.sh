#!/usr/bin/env bash
# Runs a command in a session bus of its own, beside an empty, unlocked gnome-keyring.
set -euo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home XDG_CURRENT_DESKTOP=GNOME DODORAV_TEST_KEYRING=1

dbus-run-session -- bash -c 'printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' bash "$@"
