# Whatever goes wrong gives one clear line and a status that is not zero.
set -euo pipefail
host=$1
cd "$2"

# fails_with LINE COMMAND...
fails_with() {
    local expected=$1
    shift
    if "$@" >output.txt 2>errors.txt </dev/null; then
        echo "did not fail: $*"
        exit 1
    fi
    if [[ $(grep -c . errors.txt) != 1 ]] || ! grep -qF -- "$expected" errors.txt; then
        echo "expected one line with \"$expected\" from: $*"
        cat errors.txt
        exit 1
    fi
}

# script_fails_with LINE SCRIPT
script_fails_with() {
    printf '%b\n' "$2" >test.cfg
    fails_with "$1" "$host" --headless --dir game --script test.cfg
}

fails_with "unknown option '--fast'" "$host" --fast
fails_with "cannot read the script 'missing.cfg'" "$host" --headless --script missing.cfg
fails_with "--headless" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$host" --dir game

mkdir -p alone/bin alone/data
cp "$host" alone/bin/
fails_with "cannot load the client module" alone/bin/kavlo-host --headless
rm -r alone

script_fails_with "test.cfg:3: frobnicate 1: unknown command" '// comment\n\nfrobnicate 1'
script_fails_with "'soon' is not a whole number" 'host_wait soon'
script_fails_with "'99999999999' is not a whole number from -2147483648 to 2147483647" 'host_wait 99999999999'
script_fails_with "'2147483647' is not a whole number from -1048576 to 1048576" 'host_drag 2147483647 0 -2147483648 0'
script_fails_with "'2147483647' is not a whole number from -10000 to 10000" 'host_wheel 2147483647'
script_fails_with "no line of the log has it" 'host_expect_log never printed'
script_fails_with "a line of the log has it" 'host_expect_no_log Client initialized'
script_fails_with "integer 1," 'host_expect_cvar snd_on 0'
script_fails_with "the file does not have it" 'host_expect_file kavlo.log never printed'
script_fails_with "[shown]" 'console_showhide\necho shown\nhost_click_text absent'
script_fails_with "it is on the screen" 'console_showhide\necho shown\nhost_expect_no_text shown'
script_fails_with "no box has shown" 'host_expect_box never shown'
script_fails_with "an error box says" 'host_delete font/sys.jfn\nhost_wait 20'
script_fails_with "the client has ended" 'exit\nhost_key w'
