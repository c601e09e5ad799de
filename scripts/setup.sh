#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are not installed yet.
# Does nothing when everything is present; works as root or through sudo.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done < "$here/packages.txt"

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

# Another installation (a second set-up, or the updates a fresh machine runs at
# boot) may hold the package manager's lock: wait for it rather than fail at once.
lock_wait_seconds=${QUILLMOOR_APT_LOCK_WAIT:-600}
apt_get() {
  local deadline=$((SECONDS + lock_wait_seconds)) log status
  log=$(mktemp)
  while true; do
    status=0
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=60 "$@" 2> >(tee "$log" >&2) || status=$?
    wait
    if [[ $status -eq 0 ]]; then
      rm -f "$log"
      return 0
    fi
    if ! grep -qi 'could not get lock\|unable to acquire\|is another process using it' "$log" || ((SECONDS >= deadline)); then
      break
    fi
    echo "Waiting for another package installation to finish..." >&2
    sleep 10
  done
  if grep -qi 'could not get lock\|unable to acquire\|is another process using it' "$log"; then
    echo "Error: another package installation has held the package manager's lock for ${lock_wait_seconds} s; let it finish, then run this again." >&2
  fi
  rm -f "$log"
  return "$status"
}

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
