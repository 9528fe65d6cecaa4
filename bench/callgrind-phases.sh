# Sourced by the scripts of bench/ that count instructions: a program run
# under callgrind counts only its calls of valdoran_bench_phase, each one a
# phase dumped to a file of its own.

# count_phases DIR PROGRAM [ARGUMENT...]
# Runs PROGRAM so, in a DIR emptied for it: what the program prints, one line
# per phase, goes to DIR/phases.txt, the k-th phase's counts to DIR/phase.k,
# and valgrind's own output to DIR/valgrind.log, which is shown when the
# program fails or a phase has no dump of its own; that fails.
count_phases() {
    local dir=$1
    shift
    rm -rf "$dir"
    mkdir -p "$dir"
    if ! valgrind --tool=callgrind --collect-atstart=no --toggle-collect=valdoran_bench_phase \
        --dump-after=valdoran_bench_phase --compress-strings=no --compress-pos=no \
        --callgrind-out-file="$dir/phase" "$@" >"$dir/phases.txt" 2>"$dir/valgrind.log" ||
        [ "$(wc -l <"$dir/phases.txt")" -ne "$(find "$dir" -name 'phase.*' | wc -l)" ]; then
        echo "$*: failed, or callgrind dumped no file per phase:" >&2
        cat "$dir/valgrind.log" >&2
        return 1
    fi
}

# phase_instructions DIR
# Each line of DIR/phases.txt, then the instructions of its phase.
phase_instructions() {
    local k=0 line
    while read -r line; do
        k=$((k + 1))
        echo "$line $(sed -n 's/^summary: //p' "$1/phase.$k")"
    done <"$1/phases.txt"
}

# For the scripts that measure in parallel through `bash -c`.
export -f count_phases phase_instructions
