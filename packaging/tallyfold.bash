# Bash completion for tallyfold: its options as its --help lists them, and
# game, team and PDF files (bash-completion's _filedir).

_tallyfold() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    if [[ $cur == -* ]]; then
        local options
        options=$("${COMP_WORDS[0]}" --help 2>/dev/null |
            sed -n 's/^  \(-[^ ]*, \)\{0,1\}\(--[a-z-]*\).*/\2/p')
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    _filedir '@(gam|tem|pdf)'
}

complete -F _tallyfold tallyfold
