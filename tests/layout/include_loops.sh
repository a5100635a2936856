#!/bin/sh
# Fails when the headers of src/team/ knot into a loop.
#
# A header and the source of the same name are one unit: what either includes, the unit includes.
# A loop of units means a header reaches, through its own includes or through the sources behind
# them, a header whose source includes it back; such a knot lets no part be read, tested or built
# apart from the rest. Also fails when a tool body includes the process header: a tool asks its
# Call for what it needs, never the process. Prints each fault found and exits 1; exits 0 when there
# is none.
#
# Usage: include_loops.sh [SOURCE_ROOT]   (default: the src/ two folders above this script)
set -eu
root=${1:-"$(dirname "$0")/../../src"}
cd "$root"

asking=$(grep -l '#include "team/mcp/process.h"' team/mcp/tools/*.cpp 2>/dev/null || true)
if [ -n "$asking" ]; then
  for file in $asking; do echo "tool body includes the process header: $file"; done
  exit 1
fi

find team -name '*.h' -o -name '*.cpp' | sort | xargs awk '
  # One line per include of a header of team/: "<unit> <included unit>".
  /^[[:space:]]*#[[:space:]]*include[[:space:]]+"team\// {
    split($0, quoted, "\"")
    from = FILENAME
    sub(/\.[a-z]+$/, "", from)
    to = quoted[2]
    sub(/\.[a-z]+$/, "", to)
    print from, to
  }' | awk '
  $1 != $2 { next_of[$1] = next_of[$1] " " $2; unit[$1] = 1; unit[$2] = 1 }
  # Tarjan: a strongly connected part of more than one unit is a loop.
  function visit(v,    count, targets, i, w, part, size) {
    order[v] = low[v] = ++counter
    stack[++top] = v
    held[v] = 1
    count = split(next_of[v], targets, " ")
    for (i = 1; i <= count; i++) {
      w = targets[i]
      if (!(w in order)) {
        visit(w)
        if (low[w] < low[v]) low[v] = low[w]
      } else if (held[w] && order[w] < low[v]) {
        low[v] = order[w]
      }
    }
    if (low[v] != order[v]) return
    part = ""
    size = 0
    do {
      w = stack[top--]
      held[w] = 0
      part = w (size ? ", " part : "")
      size++
    } while (w != v)
    if (size > 1) {
      print "include loop among: " part
      loops++
    }
  }
  END {
    for (v in unit) if (!(v in order)) visit(v)
    print loops + 0 " include loops in src/team/"
    exit loops > 0
  }'
