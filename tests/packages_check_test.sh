#!/usr/bin/env bash
# The package check passes on the tree as it is, with sound scripts added, and fails, naming the package in each
# complaint, when any one of those that the scripts and the tests need is taken off scripts/packages.txt. A table of
# script forms that run sox, off the list, has each one caught.
# usage: packages_check_test.sh SOURCE-FOLDER BUILD-FOLDER
set -euo pipefail
source_folder=$(realpath -e "$1")
build_folder=$(realpath -e "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
needed=(git cmake ninja-build clang-format sox x11-apps xdotool xvfb xauth shfmt)
found=0
fail() {
    echo "$1" >&2
    found=1
}

# Sound scripts, which run only what the list and every Debian 12 give: a package's script that runs what this machine
# lacks in a branch for another shell (which), one in the plain sh's own syntax (zdiff), functions of a sourced
# helper, of the script that sources it, and exported ones, and runners given no program or an X server's options.
sound() {
    local name code
    mkdir "$1/sound"
    while IFS=$'\t' read -r name code; do
        { [[ $name == *.* ]] || echo '#!/bin/bash'; printf '%b\n' "$code"; } >"$1/sound/$name"
    done <<'TABLE'
which	which git
zdiff	zdiff a.gz b.gz
lib.bash	die() { echo "$1" >&2; exit 1; }\nneed() { [[ -e $1 ]] || fail "no $1"; }
helper	fail() { die "$1"; }\nsource "$(dirname "$0")/lib.bash"\nneed x
exported	greet() { echo hi; }\nexport -f greet\nbash -c 'greet; greet'\nbash -c "cd $HOME && greet"
no-program	exec 9>lock\nflock 9\nflock -u 9\ntimeout 5 "$game" --size 3\nenv | sort\nnice -n 5 "$@"\nxvfb-run -a -s "-screen 0 8x8x24" true\nxvfb-run -a -s "+extension GLX -screen 0 8x8x24" true
TABLE
}

# Runs the check on a copy of the source, less its history and builds, with the sound scripts added and PACKAGE taken
# off the list.
check_without() {
    local folder=$work/copy-$1
    mkdir "$folder"
    tar -C "$source_folder" --exclude=./.git --exclude=./build --exclude='./build-*' \
        --exclude="./${build_folder#"$source_folder"/}" -cf - . | tar -C "$folder" -xf -
    sound "$folder"
    if [[ $1 != none ]]; then
        grep -qx -- "$1" "$folder/scripts/packages.txt" || echo "$1 is not on the list to begin with" >"$work/$1.out"
        sed -i "/^$1\$/d" "$folder/scripts/packages.txt"
    fi
    "$folder/tests/packages_test.py" "$folder" "$build_folder" >>"$work/$1.out" 2>&1 && echo 0 >"$work/$1.rc" ||
        echo $? >"$work/$1.rc"
}

# Scripts that run sox from each kind of place, and one that only names it, in a copy without sox on the list.
forms() {
    local folder=$work/copy-forms name code
    mkdir "$folder"
    tar -C "$work/copy-none" --exclude=./forms -cf - . | tar -C "$folder" -xf -
    sed -i '/^sox$/d' "$folder/scripts/packages.txt"
    mkdir "$folder/forms"
    while IFS=$'\t' read -r name code; do
        printf '#!/bin/bash\n%b\n' "$code" >"$folder/forms/$name"
    done <<'TABLE'
substitution	x=$(sox a b)
backquotes	x=`sox a b`
process	cat <(sox a b) >(sox c d)
subshell	(cd / && sox a b)
pipeline	echo | sox a b | cat
if	if ! sox a b; then :; fi
while	until [[ -e x ]] && sox a b; do break; done
case	case $1 in a) sox a b ;; esac
function	play() { local x; x=$(sox a b); }\nplay
trap	trap 'rm -f x; sox a b' EXIT
here-document	cat <<END\n$(sox a b)\nEND
prefixes	A=1 exec -a x env -u B C=2 nice -n 3 sox a b
xargs	find . -print0 | xargs -0 -n 1 -P "$(nproc)" sox
timeout	timeout -k 1 5 sox a b
sudo	sudo -u nobody sox a b
command	command sox a b
list	runner=()\n"${runner[@]}" sox a b
string	bash -c 'sox a b'
string-with-options	bash -ec 'sox a b'
string-option-values	bash -o pipefail --rcfile x -eo errexit -c 'sox a b'
string-in-sh	sh -eu -c 'sox a b' x
wrapper	sox() { command sox --no-show-progress "$@"; }\nsox a b
nested-function	later() { sox() { :; }; }\nsox a b
find	find . -name '*.wav' -exec sox {} x.wav \\;
find-execdir	find . -execdir sh -c 'sox "$1" x.wav' _ {} +
runners	stdbuf -o L ionice -c 3 nice --adjustment 5 nice --adjustment=4 flock x xargs -0n 1 sudo -Hu nobody sox
split-string	env -S 'A=1 sox a' b
timeout-variable	timeout "$t" sox a b
flock-variable	flock "$f" sox a b
env-expansion	env FOO="$HOME" sox a b
string-expansion	bash -c "cd $x && sox a b"
string-escapes	bash -c "x=\\$(sox a b)"
taskset	taskset -c 0 sox a b
looked-up	"$(command -v sox)" a b
eval	eval "sox a $b"
flock-string	flock "$f" -c "sox a $b"
server-options	xvfb-run -a -s "+extension GLX -screen 0 8x8x24" sox a b
unexported	sox() { :; }\nbash -c 'sox a b'
not-commands	echo sox 'sox a b' "$(echo sox)"\ncommand -v sox\nx=$(command -v sox)\nwhich sox\nx=sox\nsoxes() { :; }\nsoxes\nfind . -name sox -print\nplay() { sox() { :; }; sox a b; }
TABLE
    # Tests that run sox through a shell, in a build folder of their own.
    mkdir "$work/build-forms"
    cat >"$work/build-forms/CTestTestfile.cmake" <<'TESTS'
add_test(string bash -c "sox a b")
add_test(string-with-options xvfb-run -a sh -eu -c "x=$(sox a b)")
add_test(cmake-env cmake -E env FOO=1 sox a b)
TESTS
    "$folder/tests/packages_test.py" "$folder" "$work/build-forms" >"$work/forms.out" 2>&1 || true
}

for package in none "${needed[@]}"; do check_without "$package" & done
wait
forms

[[ $(<"$work/none.rc") == 0 ]] || fail "the check fails with the whole list: $(<"$work/none.out")"
for package in "${needed[@]}"; do
    if [[ $(<"$work/$package.rc") == 0 ]]; then
        fail "with $package off the list, the check passes"
    elif grep -vqE "\(packages?( [^ )]+)* $package( [^ )]+)*\)" "$work/$package.out"; then
        fail "with $package off the list, the check fails but not only for want of it:"$'\n'"$(<"$work/$package.out")"
    fi
done
for form in $(ls "$work/copy-forms/forms"); do
    said=$(grep -c "^forms/$form runs sox (package sox)" "$work/forms.out" || true)
    [[ $said == "$([[ $form == not-commands ]] && echo 0 || echo 1)" ]] ||
        fail "forms/$form: $(<"$work/copy-forms/forms/$form")"$'\n'"the check said: $(grep "^forms/$form " "$work/forms.out")"
done
for test in $(sed -E 's/^add_test\(([^ ]+) .*/\1/' "$work/build-forms/CTestTestfile.cmake"); do
    line=$(grep "($test " "$work/build-forms/CTestTestfile.cmake")
    grep -q "^the test $test runs sox (package sox)" "$work/forms.out" ||
        fail "the test $line"$'\n'"the check said: $(grep "^the test $test " "$work/forms.out")"
done
((found)) || echo "the check passes with the whole list and fails without each of ${needed[*]}"
exit $found
