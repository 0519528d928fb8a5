#!/usr/bin/env bash
# The build compiles each source file once: no file has two objects in the compile
# database (the fuzz targets' instrumented copies of the readers under fuzz/ aside).
#   compiled_once.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: compiled_once.sh BUILD_DIR}
if ! command -v python3 >/dev/null 2>&1; then
  echo "python3 is not installed: skipped"
  exit 77
fi
python3 - "$build/compile_commands.json" <<'PY'
import collections, json, os, shlex, sys
objects = collections.defaultdict(list)
for entry in json.load(open(sys.argv[1])):
    words = shlex.split(entry["command"])
    output = words[words.index("-o") + 1]
    if output.startswith("fuzz/"):
        continue
    objects[os.path.normpath(os.path.join(entry["directory"], entry["file"]))].append(output)
twice = {f: o for f, o in objects.items() if len(o) > 1}
for f, o in sorted(twice.items()):
    print(f"{f} is compiled {len(o)} times: {', '.join(sorted(o)[:3])}{', ...' if len(o) > 3 else ''}")
sys.exit(1 if twice else 0)
PY
