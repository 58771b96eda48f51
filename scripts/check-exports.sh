#!/usr/bin/env bash
# check-exports.sh SHARED-LIBRARY STATIC-LIBRARY HEADER-FOLDER: checks that a
# shared library exports its interface and nothing else. STATIC-LIBRARY holds
# the same objects; HEADER-FOLDER the library's headers. Fails on an exported
# standard-library template or symbol of an anonymous namespace, and on a
# function at global scope that the objects define but do not export while a
# header with exported declarations names it: declared there without the
# export marker, so an application that calls it cannot link. Helpers that
# only headers without exports name are internal and stay hidden.
set -euo pipefail
shared=$1
archive=$2
headers=$3
status=0

leaked=$(nm -D --defined-only -C "$shared" | cut -d' ' -f3- |
         grep -E '^([^ (<]+ )?(std|__gnu_cxx)::|\(anonymous namespace\)' || true)
if [ -n "$leaked" ]; then
  echo "$shared exports what is not its interface:" >&2
  echo "$leaked" >&2
  status=1
fi

# Global, non-weak (weak ones are inline or template code), hidden, defined;
# the sanitizers add hidden markers of their own.
hidden=$(readelf -sW "$archive" | awk '$5 == "GLOBAL" && $6 == "HIDDEN" && $7 != "UND" { print $8 }' |
         grep -v '^__odr_asan' | sort -u | c++filt | grep -vE '^[^(]*::' || true)
public=$(grep -rlE --include='*.h' '(VEXA|LORVEX)_DLL_API' "$headers")
unmarked=""
while IFS= read -r symbol; do
  [ -n "$symbol" ] || continue
  name=${symbol%%(*}
  # shellcheck disable=SC2086
  if grep -qF -- "$name(" $public || grep -qF -- "$name (" $public; then
    unmarked+="$symbol"$'\n'
  fi
done <<<"$hidden"
if [ -n "$unmarked" ]; then
  echo "$archive defines global functions that headers of $shared declare but it does not export:" >&2
  printf '%s' "$unmarked" >&2
  status=1
fi
exit $status
