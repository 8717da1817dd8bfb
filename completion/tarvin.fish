# fish completion for tarvin: commands, their options, dates (today and the
# relative words), holiday files after --holidays, country codes after --country
# and holidays.

function __tarvin_countries
    set -l dirs (string split : -- (set -q XDG_DATA_HOME; and echo $XDG_DATA_HOME; or echo $HOME/.local/share))
    set -a dirs (string split : -- (set -q XDG_DATA_DIRS; and echo $XDG_DATA_DIRS; or echo /usr/local/share:/usr/share))
    for dir in $dirs
        for file in $dir/tarvin/holidays/*
            test -f $file; and string replace -r '\..*$' '' -- (path basename $file)
        end
    end
end

set -l commands between add subtract day-of-year week show help holidays
set -l dates today yesterday tomorrow monday tuesday wednesday thursday friday saturday sunday next last in ago

complete -c tarvin -f
complete -c tarvin -n "not __fish_seen_subcommand_from $commands" -a "$commands"
complete -c tarvin -n "not __fish_seen_subcommand_from $commands" -l help
complete -c tarvin -n "not __fish_seen_subcommand_from $commands" -l version
complete -c tarvin -n "__fish_seen_subcommand_from help" -a "$commands"
complete -c tarvin -n "__fish_seen_subcommand_from between add subtract day-of-year week show; and not __fish_prev_arg_in --holidays --country" -a "$dates"
complete -c tarvin -n "__fish_seen_subcommand_from between add subtract day-of-year week show" -l help
complete -c tarvin -n "__fish_seen_subcommand_from between" -l detail
complete -c tarvin -n "__fish_seen_subcommand_from between" -l inclusive
complete -c tarvin -n "__fish_seen_subcommand_from between add subtract" -l workdays
complete -c tarvin -n "__fish_seen_subcommand_from between add subtract" -l holidays -r -F
# Country calendars are read from share/tarvin/holidays where there is one.
complete -c tarvin -n "__fish_seen_subcommand_from between add subtract" -l country -x -a "(__tarvin_countries)"
complete -c tarvin -n "__fish_seen_subcommand_from holidays" -a "(__tarvin_countries)"
complete -c tarvin -n "__fish_seen_subcommand_from holidays" -l list
complete -c tarvin -n "__fish_seen_subcommand_from holidays" -l help
