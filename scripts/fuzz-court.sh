#!/usr/bin/env bash
# A short run of each fuzz target, built in build-fuzz: the kept seeds, then inputs mutated from
# them with a fixed seed and count, so each run tries the same inputs. What the long runs found
# and was fixed stays fixed, and a crash near the seeds fails the tests. New inputs go to a
# scratch folder, never into the seeds; a crash's input is left in build-fuzz/trouvailles/.
set -euo pipefail
cd "$(dirname "$0")/.."
outils=build-fuzz/tools
trouvailles=build-fuzz/trouvailles
mkdir -p "$trouvailles"

court() {
  local cible=$1 essais=$2
  shift 2
  local brouillon
  brouillon=$(mktemp -d)
  echo "== $cible: the seeds, then $essais inputs"
  "$outils/$cible" -seed=1 -runs="$essais" -artifact_prefix="$trouvailles/$cible-" "$@" "$brouillon" \
      "${seeds[@]}" > "$trouvailles/$cible.log" 2>&1 || {
    tail -n 40 "$trouvailles/$cible.log"
    rm -rf "$brouillon"
    echo "$cible: failed; its input is in $trouvailles/"
    return 1
  }
  tail -n 1 "$trouvailles/$cible.log"
  rm -rf "$brouillon"
}

dict=-dict=tools/fuzz/fuzz_evenement.dict
seeds=(tests/fixtures/fuzz-seeds);            court fuzz_evenement 100000 "$dict"
seeds=(tests/fixtures);                       court fuzz_chargement 10000 "$dict"
seeds=(tests/fixtures/fuzz-hote);             court fuzz_hote 4000 "$dict"
seeds=(tests/fixtures/fuzz-client);           court fuzz_client 15000 "$dict"
seeds=(tests/fixtures/fuzz-messages-alteres); court fuzz_messages_alteres 100 -max_len=2048
