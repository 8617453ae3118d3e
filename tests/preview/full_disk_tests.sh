#!/bin/sh
# `kvr render` onto a small file system that fills up: a real full disk (tmpfs, in a
# mount namespace of its own). The old picture stays as it was and the new one leaves
# nothing behind. Skipped (exit 77) where no file system can be mounted.
#   full_disk_tests.sh <kvr tool> <fixture folder> <scratch folder>
set -u
kvr="$1" charts="$2" work="$3"
rm -rf "$work" && mkdir -p "$work/disk" || exit 1

if [ -z "${KVR_IN_NAMESPACE:-}" ]; then
  for how in "-m" "-r -m"; do
    # shellcheck disable=SC2086
    if unshare $how sh -c "mount -t tmpfs -o size=2m tmpfs '$work/disk'" 2>/dev/null; then
      export KVR_IN_NAMESPACE=1
      # shellcheck disable=SC2086
      exec unshare $how sh "$0" "$@"
    fi
  done
  echo "SKIP: no tmpfs can be mounted here (needs unshare and mount namespaces)"
  exit 77
fi

fail() { echo "FAIL: $*"; exit 1; }
mount -t tmpfs -o size=2m tmpfs "$work/disk" || fail "mount"
disk="$work/disk"
cd "$charts" || exit 1

# The old pictures are small, the new ones larger: rewriting a file in place would need
# blocks the full disk does not have.
printf '00003060|00004040|00009412' > "$work/tiny.kvr"
for ext in png svg pdf; do
  "$kvr" render "$work/tiny.kvr" -o "$disk/chart.$ext" || fail "first $ext"
  cp "$disk/chart.$ext" "$work/old.$ext"
done
# Fill the disk up to the last block.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
ls -A "$disk" > "$work/before"
for ext in png svg pdf; do
  "$kvr" render bars.kvr -o "$disk/chart.$ext" 2>/dev/null && fail "$ext onto a full disk reported success"
  cmp -s "$disk/chart.$ext" "$work/old.$ext" || fail "the old $ext was damaged"
  "$kvr" render bars.kvr -o "$disk/new.$ext" 2>/dev/null && fail "new $ext onto a full disk reported success"
done
ls -A "$disk" > "$work/after"
cmp -s "$work/before" "$work/after" || fail "files left behind: $(cat "$work/after" | tr '\n' ' ')"
echo "ok: a full disk kept the old pictures and left nothing behind"
