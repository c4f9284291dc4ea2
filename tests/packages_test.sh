#!/usr/bin/env bash
# Every command that the project's shell scripts and its tests run comes from a package in scripts/packages.txt or
# from one that every Debian 12 has (Priority required, or Essential), so that a fresh minimal machine can run them all.
# The scripts are read with a shell parser, and the tests' command lines are CTest's own. A command that is a shell
# script of a package is read too: what it runs must come from the list, from every Debian 12, or from a package that
# its own package depends on (apt installs those, but not what it only recommends). Code in strings is read as code
# too: a trap's, `bash -c`'s and `sh -c`'s (after any options), `env -S`'s, in the scripts and in the tests alike.
# Not seen: commands run through a variable, `eval`, aliases, code fed to a shell on its input (`bash -s`, a
# here-document to `bash`) and `flock -c`'s string. A function hides its name in the whole file, except after
# `command`, `exec` and the other commands that run a program; one defined inside another function hides its name only
# there, so calling it from outside that function is taken for a program of that name and has the check fail.
# usage: packages_test.sh SOURCE-FOLDER BUILD-FOLDER
set -euo pipefail
trap 'echo "${BASH_SOURCE[0]} stopped at line $LINENO" >&2' ERR
here=$(dirname "$(realpath -e "${BASH_SOURCE[0]}")")
source_folder=$(realpath -e "$1")
build_folder=$(realpath -e "$2")
cd "$source_folder"
found=0
complain() {
    echo "$1" >&2
    found=1
}

# Reads shell code on standard input. Prints what packages_commands.jq does, with each code string read in turn, and
# "E<TAB>why" when the parser cannot read the code.
read_code() {
    local tree
    if ! tree=$(shfmt -ln bash --tojson 2>&1); then
        printf 'E\t%s\n' "${tree//$'\n'/ }"
        return
    fi
    jq -r --arg input tree -f "$here/packages_commands.jq" <<<"$tree" | read_strings
}

# Passes on what packages_commands.jq prints, with the commands of each code string in place of it.
read_strings() {
    local kind value
    while IFS=$'\t' read -r kind value; do
        case $kind in
        T) base64 -d <<<"$value" | read_code ;;
        S) base64 -d <<<"$value" | read_code | in_own_shell ;;
        *) printf '%s\t%s\n' "$kind" "$value" ;;
        esac
    done
}

# Takes what read_code prints for all the code of one shell, and prints "X<TAB>program" for each command that none of
# its functions stands for, besides the "E" lines.
in_own_shell() {
    local source functions kind value
    source=$(cat)
    functions=$'\n'$(sed -n 's/^F\t//p' <<<"$source")$'\n'
    while IFS=$'\t' read -r kind value; do
        case $kind in
        C) [[ $functions == *$'\n'"$value"$'\n'* ]] || printf 'X\t%s\n' "$value" ;;
        X | E) printf '%s\t%s\n' "$kind" "$value" ;;
        esac
    done <<<"$source"
}

# The same for a script file, with the interpreter that its first line names.
read_script() {
    {
        sed -n '1s/^#!//p' "$1" | read_code
        read_code <"$1"
    } | in_own_shell
}

is_shell_script() {
    local line
    IFS= read -r line <"$1" 2>/dev/null || true
    [[ $line =~ ^#!.*[/[:space:]](ba|da)?sh([[:space:]]|$) ]]
}

# The packages that install each file, by every name the file has: a link's target, and /bin beside /usr/bin.
declare -A owners_of_path
learn_owners() {
    local path name other real line file owners candidates=()
    local -A paths_named=()
    for path; do
        [[ ! -v owners_of_path[$path] ]] || continue
        owners_of_path[$path]=""
        real=$(realpath -e -- "$path" 2>/dev/null || true)
        for name in "$path" "$real"; do
            [[ -n $name ]] || continue
            case $name in
            /usr/*) other=${name#/usr} ;;
            *) other=/usr$name ;;
            esac
            for file in "$name" "$other"; do
                candidates+=("$file")
                paths_named[$file]+=$path$'\n'
            done
        done
    done
    ((${#candidates[@]})) || return 0
    # "git: /usr/bin/git", or "a:amd64, b:amd64: /usr/lib/x", besides lines on diversions
    while IFS= read -r line; do
        [[ ! $line =~ ^(local\ )?diversion\  ]] || continue
        file=${line##*: }
        owners=$(sed -E 's/:[a-z0-9]+(,|$)/\1/g; s/,//g' <<<"${line%: *}")
        while IFS= read -r path; do
            [[ -z $path ]] || owners_of_path[$path]+=" $owners"
        done <<<"${paths_named[$file]:-}"
    done < <(dpkg-query -S -- "${candidates[@]}" 2>/dev/null || true)
}

listed=$(grep -vE '^(#|$)' scripts/packages.txt || true)
declare -A everywhere
is_everywhere() {
    if [[ ! -v everywhere[$1] ]]; then
        local priority="" essential=""
        read -r priority essential < <(dpkg-query -W -f='${Priority} ${Essential}\n' -- "$1" 2>/dev/null | head -n 1) ||
            true
        everywhere[$1]=0
        if [[ $priority == required || $essential == yes ]]; then everywhere[$1]=1; fi
    fi
    ((everywhere[$1]))
}

# The packages given and every package that they depend on, one a line.
depends_of() {
    local -A seen=()
    local queue=("$@") package
    while ((${#queue[@]})); do
        package=${queue[0]}
        queue=("${queue[@]:1}")
        [[ ! -v seen[$package] ]] || continue
        seen[$package]=1
        mapfile -t -O "${#queue[@]}" queue < <(dpkg-query -W -f='${Depends}, ${Pre-Depends}\n' -- "$package" \
            2>/dev/null | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/:[a-z0-9]+//; s/[[:space:]]//g' | grep . || true)
    done
    printf '%s\n' "${!seen[@]}"
}

declare -A builtin
while IFS= read -r name; do builtin[$name]=1; done < <(
    compgen -b
    compgen -k
)

# What is to be judged, one "WHERE<TAB>COMMAND<TAB>CONTEXT" a line; CONTEXT names the package script it is in.
pending=()
declare -A context_packages context_allows read_already
# Adds what SOURCE (the output of in_own_shell) runs, as run by WHERE in CONTEXT.
take() {
    local where=$1 context=$2 source=$3 value commands
    while IFS= read -r value; do
        [[ -z $value ]] || complain "$where cannot be read: $value"
    done <<<"$(sed -n 's/^E\t//p' <<<"$source")"
    commands=$(sed -n 's/^X\t//p' <<<"$source" | sort -u)
    [[ -n $commands ]] || complain "$where seems to run no command at all"
    while IFS= read -r value; do
        [[ -z $value ]] || pending+=("$where"$'\t'"$value"$'\t'"$context")
    done <<<"$commands"
}

# The project's scripts, wherever they are.
scripts=()
excluded=(--exclude-dir=.git --exclude-dir=build --exclude-dir='build-*' --exclude-dir="$(basename "$build_folder")")
while IFS= read -r file; do
    if is_shell_script "$file" || [[ $file == *.sh ]]; then scripts+=("${file#./}"); fi
done < <({
    grep -rlI "${excluded[@]}" -E '^#!' .
    grep -rlI "${excluded[@]}" --include='*.sh' '' .
} | sort -u)
((${#scripts[@]} >= 3)) || complain "found only ${#scripts[@]} shell scripts"
for file in "${scripts[@]}"; do take "$file" "" "$(read_script "$file")"; done

# The tests' own command lines: a command such as xvfb-run runs the next one, and ctest names no script by itself.
tests=$(ctest --test-dir "$build_folder" --show-only=json-v1 | jq -r --arg input tests -f "$here/packages_commands.jq")
[[ -n $tests ]] || complain "CTest lists no test in $build_folder"
declare -A test_runs
while IFS=$'\t' read -r test kind value; do
    [[ -n $test ]] || continue
    source=$kind$'\t'$value
    [[ $kind == X ]] || source=$(read_strings <<<"$source" | in_own_shell)
    while IFS=$'\t' read -r kind value; do
        if [[ $kind == E ]]; then
            complain "the test $test cannot be read: $value"
        elif [[ $kind == X && ! -v test_runs[$test$'\t'$value] ]]; then
            test_runs[$test$'\t'$value]=1
            pending+=("the test $test"$'\t'"$value"$'\t')
        fi
    done <<<"$source"
done <<<"$tests"

# Files of the project and of its build, where the build may have been made from another copy of the same source.
built_from=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build_folder/CMakeCache.txt" 2>/dev/null || true)
is_project_file() {
    [[ $1 == */* && $1 != /* ]] && return
    local root
    for root in "$source_folder" "$build_folder" ${built_from:+"$built_from"}; do
        [[ $1 != "$root"/* ]] || return 0
    done
    return 1
}

checked=0
declare -A verdict  # by command and context: empty when it may be run, else why not
while ((${#pending[@]})); do
    round=("${pending[@]}")
    pending=()
    # Each command's files, first, so that one call of dpkg-query finds the packages of them all.
    declare -A paths_of=()
    for item in "${round[@]}"; do
        IFS=$'\t' read -r where command context <<<"$item"
        [[ ! -v paths_of[$command] ]] || continue
        if [[ $command == /* ]]; then
            paths_of[$command]=$command
        else
            paths_of[$command]=$(type -aP -- "$command" || true)
        fi
    done
    mapfile -t files < <(printf '%s\n' "${paths_of[@]}" | grep . || true)
    learn_owners "${files[@]}"

    for item in "${round[@]}"; do
        IFS=$'\t' read -r where command context <<<"$item"
        [[ ! -v builtin[$command] ]] || continue
        is_project_file "$command" && continue
        checked=$((checked + 1))
        # The same command in the same kind of place has the same answer.
        if [[ -v verdict[$command$'\t'$context] ]]; then
            [[ -z ${verdict[$command$'\t'$context]} ]] || complain "$where runs $command${verdict[$command$'\t'$context]}"
            continue
        fi
        verdict[$command$'\t'$context]=""
        mapfile -t paths <<<"${paths_of[$command]}"
        if [[ -z ${paths[0]} || ! -x ${paths[0]} ]]; then
            verdict[$command$'\t'$context]=", which is not on this machine, so its package is unknown"
            complain "$where runs $command${verdict[$command$'\t'$context]}"
            continue
        fi
        packages=$(for path in "${paths[@]}"; do tr ' ' '\n' <<<"${owners_of_path[$path]}"; done | grep . | sort -u ||
            true)
        if [[ -z $packages ]]; then
            verdict[$command$'\t'$context]=", which is ${paths[*]}, a file of no package"
            complain "$where runs $command${verdict[$command$'\t'$context]}"
            continue
        fi
        allowed=0
        also=""
        [[ -z $context ]] || also=${context_allows[$context]}
        for package in $packages; do
            if grep -qxF -- "$package" <<<"$listed"$'\n'"$also" || is_everywhere "$package"; then
                allowed=1
            fi
        done
        if ((!allowed)); then
            kind=package
            [[ $packages != *$'\n'* ]] || kind=packages
            why="which is neither in scripts/packages.txt nor in every Debian 12 (Priority required or Essential)"
            if [[ -n $context ]]; then
                why="which is neither in scripts/packages.txt, nor in every Debian 12, nor one that"
                why+=" ${context_packages[$context]} depends on"
            fi
            verdict[$command$'\t'$context]=" ($kind ${packages//$'\n'/ }), $why"
            complain "$where runs $command${verdict[$command$'\t'$context]}"
        fi
        # A package's own shell script: what it runs is needed too.
        path=$(realpath -e -- "${paths[0]}")
        if [[ ! -v read_already[$path] ]] && is_shell_script "$path"; then
            read_already[$path]=1
            context_packages[$path]=$(echo $packages)
            context_allows[$path]=$(depends_of $packages)
            take "$path" "$path" "$(read_script "$path")"
        fi
    done
done

((checked >= 10)) || complain "only $checked commands were checked"
((found)) || echo "checked $checked commands in ${#scripts[@]} scripts, the tests and ${#read_already[@]} script(s) of packages"
exit $found
