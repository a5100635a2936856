#!/bin/sh
# Fails when setup.sh asks for the wrong package of the pattern engine: the one installed must be
# kept (the two conflict, so asking for the other removes it), and a machine with neither gets the
# one its architecture has. setup.sh runs with --dry-run against a fake dpkg that answers for the
# case, so nothing is installed and apt is never asked.
#
# Usage: engine_package.sh [SOURCE_ROOT]   (default: the repository two folders above this script)
set -eu
root=$(cd "${1:-"$(dirname "$0")/../.."}" && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT

# Every other package is installed, and so is npm, so the engine's is all that can be missing.
cat >"$fake/dpkg-query" <<'FAKE'
#!/bin/sh
for package; do :; done
case "$package" in
  libhyperscan-dev|libvectorscan-dev)
    case " $FAKE_INSTALLED " in *" $package "*) printf 'install ok installed' ;; *) exit 1 ;; esac ;;
  *) printf 'install ok installed' ;;
esac
FAKE
printf '#!/bin/sh\necho "$FAKE_ARCH"\n' >"$fake/dpkg"
printf '#!/bin/sh\nexit 0\n' >"$fake/npm"
chmod +x "$fake/dpkg-query" "$fake/dpkg" "$fake/npm"

failures=0
# installed packages | architecture | what setup.sh must ask for
while IFS='|' read -r installed architecture expected; do
  said=$(FAKE_INSTALLED="$installed" FAKE_ARCH="$architecture" PATH="$fake:$PATH" "$root/setup.sh" --dry-run)
  # Nothing missing is said in words rather than as an empty list.
  case "$said" in
    "setup.sh: nothing to install") asked= ;;
    "setup.sh: would install: "?*) asked=${said#setup.sh: would install: } ;;
    *) asked="unexpected output: $said" ;;
  esac
  if [ "$asked" != "$expected" ]; then
    echo "installed [$installed] on $architecture: setup.sh asks for [$asked], expected [$expected]"
    failures=$((failures + 1))
  fi
done <<'CASES'
libvectorscan-dev|amd64|
libvectorscan-dev|arm64|
libhyperscan-dev|amd64|
|amd64|libhyperscan-dev
|arm64|libvectorscan-dev
|ppc64el|libvectorscan-dev
CASES
[ "$failures" -eq 0 ]
