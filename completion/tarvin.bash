# bash completion for tarvin: commands, their options, dates (today and the
# relative words), holiday files after --holidays, country codes after --country
# and holidays.

_tarvin_countries()
{
    local dir dirs
    IFS=: read -ra dirs <<< "${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
    for dir in "${XDG_DATA_HOME:-$HOME/.local/share}" "${dirs[@]}"; do
        [[ -d $dir/tarvin/holidays ]] || continue
        local file
        for file in "$dir"/tarvin/holidays/*; do
            [[ -f $file ]] && file=${file##*/} && printf '%s\n' "${file%%.*}"
        done
    done
}

_tarvin()
{
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} words=("${COMP_WORDS[@]}") cword=$COMP_CWORD
    fi
    local commands="between add subtract day-of-year week show help holidays"
    local dates="today yesterday tomorrow monday tuesday wednesday thursday friday saturday sunday next last in ago"
    case $prev in
        --holidays)
            if declare -F _filedir >/dev/null; then _filedir; else COMPREPLY=($(compgen -f -- "$cur")); fi
            return ;;
        --country)
            COMPREPLY=($(compgen -W "$(_tarvin_countries)" -- "$cur"))
            return ;;
    esac
    local command= i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            between | add | subtract | day-of-year | week | show | help | holidays) command=${words[i]}; break ;;
        esac
    done
    local options
    case $command in
        "") COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur")); return ;;
        help) COMPREPLY=($(compgen -W "$commands" -- "$cur")); return ;;
        holidays)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--list --help" -- "$cur"))
            else
                COMPREPLY=($(compgen -W "$(_tarvin_countries)" -- "$cur"))
            fi
            return ;;
        between) options="--detail --inclusive --workdays --holidays --country --help" ;;
        add | subtract) options="--workdays --holidays --country --help" ;;
        *) options="--help" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -W "$dates" -- "$cur"))
    fi
}
complete -F _tarvin tarvin
