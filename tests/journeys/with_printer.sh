#!/usr/bin/env bash
# Runs a command beside a print server of its own, whose one queue "Receipts" writes each job as a PDF document into
# the folder $DODORAV_TEST_PRINTS. The server has its own socket, configuration and spool folder, and is stopped when
# the command ends, however it ends. The PDF backend runs only as root and reads its settings from /etc/cups, so the
# server runs as root in a mount namespace that sees its own folder there.
set -euo pipefail

as_root=()
if ((EUID != 0)); then
    as_root=(sudo -n)
fi

root=$(mktemp -d)
server=
stop() {
    if [[ -n $server ]]; then
        "${as_root[@]}" kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    "${as_root[@]}" rm -rf "$root"
}
trap stop EXIT

# The filters run as the user lp and have to reach the spool folder.
chmod 755 "$root"
mkdir -p "$root"/{etc/ppd,spool/tmp,cache,state,log,prints}
chmod 1777 "$root/prints"

cat >"$root/etc/cupsd.conf" <<CONF
Listen $root/cups.sock
Browsing No
LogLevel error
MaxLogSize 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF

cat >"$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
DataDir /usr/share/cups
ServerBin /usr/lib/cups
SystemGroup root
CONF

cat >"$root/etc/cups-pdf.conf" <<CONF
Out $root/prints
AnonDirName $root/prints
Spool $root/spool/pdf
Label 1
UserUMask 0000
Log $root/log
CONF

"${as_root[@]}" unshare --mount --propagation private -- sh -c \
    'mount --bind "$1/etc" /etc/cups && exec cupsd -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"' \
    sh "$root" &
server=$!

export CUPS_SERVER=$root/cups.sock DODORAV_TEST_PRINTS=$root/prints
until [[ -S $root/cups.sock ]] && lpstat -r >/dev/null 2>&1; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "The print server did not start:" >&2
        cat "$root/log/error_log" >&2 2>/dev/null || true
        exit 1
    fi
    sleep 0.1
done
# Its warning that printer drivers are going away says nothing about this run.
lpadmin -p Receipts -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2> >(grep -v deprecated >&2)
lpadmin -d Receipts

status=0
"$@" || status=$?
if ((status != 0)) && [[ -s $root/log/error_log ]]; then
    echo "The print server's log:" >&2
    cat "$root/log/error_log" >&2
fi
exit "$status"
