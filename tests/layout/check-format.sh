#!/bin/sh
# Fails when a C++ file of the project differs from what clang-format makes of it with the
# project's .clang-format. Usage: check-format.sh <clang-format> <project root>
set -e
clang_format=$1
cd "$2"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h' | grep -v '^\./build')
if [ -z "$files" ]; then
    echo "No C++ files found below $2" >&2
    exit 1
fi
# shellcheck disable=SC2086
if ! "$clang_format" --dry-run --Werror $files; then
    echo "Run: $clang_format -i <file> on each file named above." >&2
    exit 1
fi
echo "Every C++ file follows .clang-format."
