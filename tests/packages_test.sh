#!/usr/bin/env bash
# Every command that the project's shell scripts run comes from a package in scripts/packages.txt or from one that
# every Debian 12 has (Priority required, or Essential), so that a fresh minimal machine can run them all.
# Commands run through a variable are not seen, and a script in a form this reader does not know fails the test.
# usage: packages_test.sh SOURCE-FOLDER
set -euo pipefail
shopt -s nullglob
trap 'echo "${BASH_SOURCE[0]} stopped at line $LINENO" >&2' ERR
cd "$1"
found=0
complain() {
    echo "$1" >&2
    found=1
}

# Prints "C<TAB>word" for each word in a command's place, "F<TAB>name" for each function the script defines and
# "E<TAB>why" for what it cannot read. Quotes, expansions, redirections, arithmetic and [[ ]] are understood; the
# code of `$( )`, `<( )`, `( )` and the first argument of `trap` is read as code.
read_commands() {
    awk '
    function take(word) {
        if (word == "") return
        if (test[d]) { if (word == "]]") test[d] = 0; return }
        # case WORD in PATTERN) COMMANDS ;; ... esac
        if (caseMode[d] == 1) { if (word == "in") caseMode[d] = 2; return }
        if (caseMode[d] == 2) { if (word == "esac") { caseMode[d] = 0; cmd[d] = 0 } return }
        if (redir[d]) { redir[d] = 0; return }
        if (fname[d]) { fname[d] = 0; print "F\t" word; return }
        if (!cmd[d]) return
        if (word ~ /^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=/) return
        if (skip[d] > 0) { skip[d]--; return }
        if (index(word, "$")) {
            # "${runner[@]}" may hold nothing, or a command that takes the next word as its own.
            if (word !~ /^"?\$\{[A-Za-z_][A-Za-z0-9_]*\[@\]\}"?$/) cmd[d] = 0
            return
        }
        gsub(/["\\]/, "", word)
        if (prefix[d] != "" && word ~ /^-/) {
            if (prefix[d] == "xargs" && word ~ /^-[adEILnPs]$/) skip[d] = 1
            if (prefix[d] == "timeout" && word ~ /^-[ks]$/) skip[d] = 1
            return
        }
        if (prefix[d] == "timeout" && timeoutDue[d]) { timeoutDue[d] = 0; return }
        if (word ~ /^(if|then|else|elif|do|while|until|!|\{|time)$/) return
        if (word ~ /^(fi|done|\}|for|select|in)$/) { cmd[d] = 0; return }
        if (word == "function") { fname[d] = 1; cmd[d] = 0; return }
        if (word == "[[") { test[d] = 1; cmd[d] = 0; return }
        if (word == "case") { caseMode[d] = 1; return }
        if (word == "esac") { caseMode[d] = 0; cmd[d] = 0; return }
        if (word == "coproc") { print "E\tit uses \"" word "\""; cmd[d] = 0; return }
        print "C\t" word
        prefix[d] = ""
        if (word ~ /^(exec|command|env|sudo|xargs|nice|nohup|timeout)$/) {
            prefix[d] = word
            timeoutDue[d] = word == "timeout"
            return
        }
        if (word == "trap") trapCode[d] = 1
        cmd[d] = 0
    }
    function separate() { take(w); w = ""; cmd[d] = 1; prefix[d] = ""; redir[d] = 0; skip[d] = 0 }
    function push(kind) {
        saved[d] = w; w = ""
        d++; kind_[d] = kind; cmd[d] = 1; prefix[d] = ""; redir[d] = 0; test[d] = 0; skip[d] = 0; fname[d] = 0
        trapCode[d] = 0; caseMode[d] = 0
    }
    function pop() { take(w); d--; w = saved[d] "$()" }
    # The index of the character that closes what opens at i, counting nested pairs.
    function closing(i, opener, closer,    depth, c) {
        for (depth = 0; i <= n; i++) {
            c = substr(s, i, 1)
            if (c == "\\") { i++; continue }
            if (c == q) { i = index(substr(s, i + 1), q) + i; continue }
            if (c == opener) depth++
            else if (c == closer && --depth == 0) return i
        }
        return n
    }
    { s = s $0 "\n" }
    END {
        n = length(s)
        i = 1
        if (substr(s, 1, 2) == "#!") {
            line = substr(s, 3, index(s, "\n") - 3)
            count = split(line, part, /[ \t]+/)
            first = part[1] == "" ? 2 : 1
            print "C\t" part[first]
            if (part[first] ~ /\/env$/ && first < count) print "C\t" part[first + 1]
            i = index(s, "\n") + 1
        }
        d = 0; kind_[0] = "code"; cmd[0] = 1
        for (; i <= n; i++) {
            c = substr(s, i, 1); next1 = substr(s, i + 1, 1)
            if (kind_[d] == "dq") {
                if (c == "\"") { d--; w = w c; continue }
                if (c == "\\") { w = w c next1; i++; continue }
                if (c == "$" && next1 == "(" && substr(s, i + 2, 1) != "(") { push("paren"); i++; continue }
                if (c == "$" && next1 == "{") {
                    j = closing(i + 1, "{", "}"); w = w substr(s, i, j - i + 1); i = j
                    continue
                }
                if (c == "`") print "E\tit uses backquotes"
                w = w c
                continue
            }
            if (c == q && kind_[d] == "trap") { pop(); continue }
            if (c == q) {
                if (trapCode[d] && w == "") { trapCode[d] = 0; push("trap"); continue }
                j = index(substr(s, i + 1), q) + i
                part_ = substr(s, i + 1, j - i - 1); gsub(/\$/, "_", part_)
                w = w part_; i = j
                continue
            }
            if (c == "\"") { d++; kind_[d] = "dq"; w = w c; continue }
            if (c == "\\") { if (next1 != "\n") w = w next1; i++; continue }
            if (c == "#" && w == "") { j = index(substr(s, i), "\n"); i += j - 2; continue }
            if (c == "`") { print "E\tit uses backquotes"; continue }
            if (c == "$") {
                if (next1 == "(" && substr(s, i + 2, 1) == "(") {
                    i = closing(i + 1, "(", ")"); w = w "$(())"
                    continue
                }
                if (next1 == "(") { push("paren"); i++; continue }
                if (next1 == "{") { j = closing(i + 1, "{", "}"); w = w substr(s, i, j - i + 1); i = j; continue }
                w = w c
                continue
            }
            if (test[d] && c ~ /[<>&|()]/) { w = w c; continue }
            if (c == "(") {
                if (next1 == ")" && w ~ /^[A-Za-z_][A-Za-z0-9_:-]*$/) { print "F\t" w; w = ""; i++; continue }
                if (next1 == "(" && w == "" && cmd[d]) { i = closing(i, "(", ")"); continue }
                if (w ~ /=$/) { i = closing(i, "(", ")"); continue }
                take(w); w = ""
                push("paren")
                continue
            }
            if (c == ")") {
                if (kind_[d] == "paren") { pop(); continue }
                take(w); w = ""
                # The end of a pattern of `case`
                if (caseMode[d] == 2) { caseMode[d] = 3; cmd[d] = 1 }
                continue
            }
            if (c == "<" || c == ">") {
                if (w ~ /^[0-9]+$/) w = ""
                take(w); w = ""
                if (c == "<" && next1 == "(") { push("paren"); i++; continue }
                if (substr(s, i, 3) == "<<<") i += 2
                else if (c == "<" && next1 == "<") { print "E\tit uses a here-document"; i++ }
                else if (next1 ~ /[&>|]/) i++
                redir[d] = 1
                continue
            }
            if (c == ";" || c == "|" || c == "&" || c == "\n") {
                if (next1 == c && c != "\n") i++
                separate()
                if (c == ";" && next1 == ";" && caseMode[d] == 3) caseMode[d] = 2
                continue
            }
            if (c == " " || c == "\t") { take(w); w = ""; continue }
            w = w c
        }
        take(w)
    }' q="'" "$1"
}

# The package that installs a file, tried by each name the file has.
owner_of() {
    local path=$1 name candidates=() real
    real=$(realpath -e -- "$path" 2>/dev/null || true)
    for name in "$path" "$real"; do
        [[ -n $name ]] || continue
        candidates+=("$name")
        case $name in
        /usr/*) candidates+=("${name#/usr}") ;;
        /*) candidates+=("/usr$name") ;;
        esac
    done
    # "git: /usr/bin/git", or "a:amd64, b:amd64: /usr/lib/x", besides lines on diversions
    local owners
    owners=$(dpkg-query -S -- "${candidates[@]}" 2>/dev/null | grep -v '^diversion ' || true)
    if [[ -n $owners ]]; then
        sed -E 's/: [^:]*$//; s/:[a-z0-9]+(,|$)/\1/g; s/, /\n/g' <<<"$owners"
        return
    fi
    # A name that update-alternatives keeps belongs to whichever package provides it.
    local link
    link=$(readlink -- "$path" || true)
    if [[ $link == /etc/alternatives/* ]]; then
        update-alternatives --list "${link#/etc/alternatives/}" 2>/dev/null |
            while read -r name; do owner_of "$name"; done
    fi
}

listed=$(grep -vE '^(#|$)' scripts/packages.txt || true)
allowed() {
    grep -qxF -- "$1" <<<"$listed" && return
    local priority essential
    read -r priority essential < <(dpkg-query -W -f='${Priority} ${Essential}\n' -- "$1" 2>/dev/null | head -n 1) ||
        true
    [[ $priority == required || $essential == yes ]]
}

# Why COMMAND may not be called, or nothing. Any file of that name on the PATH will do if a package allowed installs it.
judge() {
    local paths=("$1") path packages="" package
    [[ $1 == /* ]] || mapfile -t paths < <(type -aP -- "$1")
    for path in "${paths[@]}"; do
        [[ -x $path ]] || continue
        packages+=$(owner_of "$path")$'\n'
    done
    if ((${#paths[@]} == 0)) || [[ ! -x ${paths[0]} ]]; then
        echo "which is not on this machine, so its package is unknown"
        return
    fi
    packages=$(grep . <<<"$packages" | sort -u || true)
    if [[ -z $packages ]]; then
        echo "which is ${paths[*]}, a file of no package"
        return
    fi
    for package in $packages; do allowed "$package" && return; done
    echo "from ${packages//$'\n'/ }, which is neither in scripts/packages.txt nor in every Debian 12" \
        "(Priority required or Essential)"
}

builtins=$(compgen -b; compgen -k)
declare -A verdicts  # by command: empty when it may be called, else why not
scripts=()
for file in scripts/* .ci/* $(find tests tools -type f 2>/dev/null | sort); do
    head -n 1 -- "$file" | grep -qE '^#!.*[/ ](ba|da)?sh([ ]|$)' && scripts+=("$file")
done
((${#scripts[@]} >= 3)) || complain "found only ${#scripts[@]} shell scripts"
checked=0

for file in "${scripts[@]}"; do
    words=$(read_commands "$file")
    functions=$(sed -n 's/^F\t//p' <<<"$words")
    while IFS= read -r why; do complain "$file cannot be read: $why"; done < <(sed -n 's/^E\t//p' <<<"$words")
    commands=$(sed -n 's/^C\t//p' <<<"$words" | sort -u)
    [[ -n $commands ]] || complain "$file seems to run no command at all"
    for command in $commands; do
        grep -qxF -- "$command" <<<"$builtins$IFS$functions" && continue
        # A path that is not absolute is a file of the project or of its build.
        [[ $command == */* && $command != /* ]] && continue
        checked=$((checked + 1))
        [[ -v verdicts[$command] ]] || verdicts[$command]=$(judge "$command")
        [[ -z ${verdicts[$command]} ]] || complain "$file runs $command, ${verdicts[$command]}"
    done
done

((checked >= 10)) || complain "only $checked commands were checked"
((found)) || echo "checked $checked commands in ${#scripts[@]} scripts"
exit $found
