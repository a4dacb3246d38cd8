# Bash completion for tallyfold-cli: commands, nested commands and options are
# read from the program's own --help each time, so they are always its own.

_tallyfold_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local cli=${COMP_WORDS[0]}
    # The command path so far: the words before this one that are commands.
    local path=() word help
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [[ $word == -* ]] && break
        help=$("$cli" "${path[@]}" --help 2>/dev/null) || break
        if _tallyfold_cli_listed "$help" Subcommands "$word"; then
            path+=("$word")
        else
            break
        fi
    done
    help=$("$cli" "${path[@]}" --help 2>/dev/null)
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_tallyfold_cli_names "$help" Options)" -- "$cur")
        return
    fi
    local commands
    commands=$(_tallyfold_cli_names "$help" Subcommands)
    if [[ -n $commands && ${#path[@]} -eq $((COMP_CWORD - 1)) ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
        return
    fi
    _filedir
}

# The names a help text lists under HEADING: ("Options", "Subcommands").
_tallyfold_cli_names() {
    printf '%s\n' "$1" | awk -v heading="$2:" '
        $0 == heading { inside = 1; next }
        inside && /^  [^ ]/ { n = split($1, names, ","); for (i = 1; i <= n; i++) print names[i]; next }
        inside && /^$/ { inside = 0 }'
}

_tallyfold_cli_listed() {
    _tallyfold_cli_names "$1" "$2" | grep -qxF -- "$3"
}

complete -F _tallyfold_cli tallyfold-cli
