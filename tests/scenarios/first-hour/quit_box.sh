# The question that "Quit" and "Main menu" ask stands over the menu: each button lies wholly inside its panel or
# wholly beside it, so that no part of a button shows at the panel's edge.
set -uo pipefail
host=$1
cd "$2"
forms=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../../data/ui")

status=0
for form in "$forms"/mainmenu.form "$forms"/ingamemenu.form; do
    awk -v form="$(basename "$form")" '
        function field(name,   i) {
            for (i = 1; i < NF; ++i) if ($i == name) return $(i + 1)
            return ""
        }
        $1 == "button" { button = $2; next }
        $1 == "sprite" && $2 == "ask_panel" { top = field("y"); bottom = top + field("height") }
        button != "" && field("y") != "" {
            first[button] = field("y")
            last[button] = field("y") + field("height")
            button = ""
        }
        END {
            if (bottom == "") { print form ": no ask_panel"; exit 1 }
            for (name in first) {
                inside = first[name] >= top && last[name] <= bottom
                beside = last[name] <= top || first[name] >= bottom
                if (!inside && !beside) {
                    printf "%s: the button %s (%d to %d) crosses the edge of the panel (%d to %d)\n", form, name,
                           first[name], last[name], top, bottom
                    failed = 1
                }
            }
            exit failed
        }' "$form" || status=1
done

# And the pictures of both, to look at.
cat >pictures.cfg <<'END'
host_click_text Quit
host_expect_text Quit the game?
host_shot main_menu.png
host_map sample
host_key escape
host_click_text Quit
host_expect_text Quit the game?
host_shot game_menu.png
END
"$host" --headless --dir . --script pictures.cfg >output.txt </dev/null || status=1
exit $status
