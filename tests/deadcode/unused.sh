#!/bin/sh
# Fails when cppcheck reports anything in launcher/ or converter/ beyond the
# deliberate entries of .cppcheck-suppressions: a function nothing calls, or
# an error of its default checks. $1: the source folder.
cd "$1" || exit 2
report=$(cppcheck --enable=unusedFunction --quiet --std=c++20 --platform=win32W \
  --suppressions-list=.cppcheck-suppressions \
  -DVORNEL_ABOUT_COPYRIGHT='""' -DVORNEL_ABOUT_HOMEPAGE='""' -DVORNEL_ABOUT_MAIL='""' \
  -DVORNEL_VERSION_TEXT='""' -Ilauncher -Iconverter launcher converter 2>&1)
[ -z "$report" ] && exit 0
printf '%s\n' "$report"
exit 1
