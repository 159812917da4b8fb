#!/usr/bin/env bash
# bash_completion_check.sh options COMPLETION PROGRAM: the options the completion offers are
# those PROGRAM --help lists, in its order, long and short.
# bash_completion_check.sh offers COMPLETION: what Tab offers, with bash-completion loaded, for
# typed command lines. Skips (77) where bash-completion is not installed.
set -o pipefail

mode=$1
completion=$2

if [ "$mode" = options ]; then
    program=$3
    # "  -a, --attacker <count|LO-HI>  The dice ...": the names before the two blanks.
    listed=$(LC_ALL=C.UTF-8 "$program" --help | sed -n 's/^  \(-.*\)/\1/p' | sed 's/  .*//' |
        grep -oE '(^|[ ,])--?[a-zA-Z][a-z-]*' | tr -d ' ,' | paste -sd ' ')
    # Without bash-completion the file still defines its table; completing would need it.
    offered=$(source "$completion" 2>/dev/null
        for line in "${_velmoran_options[@]}"; do
            for word in $line; do
                [[ $word == -* ]] && printf '%s ' "$word"
            done
        done)
    offered=${offered% }
    echo "--help lists: $listed"
    echo "offered:      $offered"
    if [ -z "$listed" ] || [ "$listed" != "$offered" ]; then
        echo "FAIL: the completion's options are not those of --help; a line for each in $completion"
        exit 1
    fi
    exit 0
fi

loader=/usr/share/bash-completion/bash_completion
if [ ! -r "$loader" ]; then
    echo "SKIP: bash-completion is not installed"
    exit 77
fi
source "$loader"
source "$completion"

# Completes LINE as Tab at its end would: its words split as bash splits them (an "=" is a word
# of its own), then the sorted offers.
offers() {
    local line=$1 word
    local words=()
    for word in $line; do
        while [[ $word == *=* ]]; do
            words+=("${word%%=*}" "=")
            word=${word#*=}
        done
        [ -z "$word" ] || words+=("$word")
    done
    [[ $line == *[\ =] ]] && words+=("")
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMPREPLY=()
    _velmoran velmoran "${words[COMP_CWORD]}" "${words[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/pictures"
touch "$scratch/losses.svg" "$scratch/losses.png"
cd "$scratch" || exit 1

failed=0
while IFS='|' read -r line expected; do
    got=$(offers "$line")
    if [ "$got" != "$expected" ]; then
        echo "FAIL: \"$line<Tab>\" offers \"$got\", not \"$expected\""
        failed=1
    fi
done <<'CASES'
velmoran --for|--format
velmoran --format |csv json text
velmoran -f j|json
velmoran --format=c|csv
velmoran -a 3 -d 2 --q|--quiet
velmoran -n |
velmoran -a 3 -d 2 --defender-bonus |all high
velmoran --attacker-bonus=h|high
velmoran --attacker-faces |
velmoran --defender-f|--defender-faces
velmoran --advantage --v|--version
velmoran -a 3 -d 2 --ties |attacker defender nobody
velmoran --ties=a|attacker
velmoran -a 3 -d 2 -A 10 -D 8 --adv|--advantage --advice
velmoran --plot |losses.png losses.svg pictures
velmoran --plot=p|pictures
velmoran --seed 4 --plot losses.s|losses.svg
CASES
exit "$failed"
