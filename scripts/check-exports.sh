#!/usr/bin/env bash
# check-exports.sh SHARED-LIBRARY STATIC-LIBRARY: checks that a shared library
# exports its interface and nothing else. STATIC-LIBRARY holds the same
# objects. Fails on an exported standard-library template or symbol of an
# anonymous namespace, and on a function or variable at global scope that the
# objects define but do not export: declared in a header without the export
# marker, so an application that calls it cannot link.
set -euo pipefail
shared=$1
archive=$2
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
unmarked=$(readelf -sW "$archive" | awk '$5 == "GLOBAL" && $6 == "HIDDEN" && $7 != "UND" { print $8 }' |
           grep -v '^__odr_asan' | sort -u | c++filt | grep -vE '^[^(]*::' || true)
if [ -n "$unmarked" ]; then
  echo "$archive defines global functions or variables that $shared does not export:" >&2
  echo "$unmarked" >&2
  status=1
fi
exit $status
