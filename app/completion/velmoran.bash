# Tab completion for velmoran in bash, loaded by bash-completion when velmoran is first completed.

# Every option, one a line as `velmoran --help` lists them (a test holds the two in step): its
# names, then for an option with a value what to offer for it: the words it accepts, <file> for
# a file name, or <> for a number to type.
_velmoran_options=(
    '-h --help'
    '-v --version'
    '-a --attacker <>'
    '-d --defender <>'
    '-A --attacker-armies <>'
    '-D --defender-armies <>'
    '--stop-at <>'
    '--leave <>'
    '--goal <>'
    '--advantage'
    '--ties nobody defender attacker'
    '--attacker-faces <>'
    '--defender-faces <>'
    '--attacker-bonus high all'
    '--defender-bonus high all'
    '--defender-choice most best'
    '--advice'
    '--ended <>'
    '-n --iterations <>'
    '-s --seed <>'
    '-f --format text csv json'
    '-j --jobs <>'
    '--plot <file>'
    '--window'
    '-q --quiet'
)

_velmoran()
{
    local cur prev words cword split
    _init_completion -s || return

    # The value of an option: what its line offers for it.
    local line names=() count name
    for line in "${_velmoran_options[@]}"; do
        read -ra names <<<"$line"
        for ((count = 0; count < ${#names[@]}; count++)); do
            [[ ${names[count]} == -* ]] || break
        done
        ((count < ${#names[@]})) || continue  # a switch, which takes no value
        for name in "${names[@]:0:count}"; do
            [[ $name == "$prev" ]] || continue
            case ${names[count]} in
            '<file>') _filedir ;;
            '<>') ;;
            *) COMPREPLY=($(compgen -W "${names[*]:count}" -- "$cur")) ;;
            esac
            return
        done
    done
    $split && return

    # The program takes no other arguments: otherwise the options.
    if [[ -z $cur || $cur == -* ]]; then
        local offered=()
        for line in "${_velmoran_options[@]}"; do
            read -ra names <<<"$line"
            for name in "${names[@]}"; do
                [[ $name == -* ]] && offered+=("$name")
            done
        done
        COMPREPLY=($(compgen -W "${offered[*]}" -- "$cur"))
    fi
} &&
    complete -F _velmoran velmoran
