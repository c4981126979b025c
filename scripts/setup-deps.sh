#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: installs only what
# is missing and refreshes the package lists once, only when it must install.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ pkg-config clang-format python3
  # the sanitized test build: clang compiles it in two thirds of g++'s time, lld links it
  clang libclang-rt-14-dev lld
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev libxxhash-dev
  zlib1g-dev libminizip-dev libcairo2-dev fonts-dejavu-core
  # transfers of the internet functions; an FTP server for their tests on the loopback address
  libcurl4-openssl-dev python3-pyftpdlib
)
# With --run: what the installed programs need beyond the build (the document converters
# hand RTF to LibreOffice). The tests do not need these.
if [[ "${1:-}" == "--run" ]]; then
  packages+=(libreoffice-writer-nogui)
  packages+=(poppler-utils)  # pdftotext: the document check reads back the text of the converted PDF
fi
# With --bench: the libraries the benchmarks compare against.
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(libmuparser-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup-deps: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The compiler cache is one per machine, shared by every clone (CMakeLists.txt hashes paths
# relative to the checkout). A test build of the tree takes about 0.1 GB of it: room for a
# couple of dozen, the oldest dropped first, unless the machine has set its own limit.
if ccache --show-config | grep -q '^(default) max_size'; then
  ccache --max-size=2G >/dev/null
fi
