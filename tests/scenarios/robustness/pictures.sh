# Without a window a frame is painted only to be saved, and the painter keeps the pictures of the last one alone: after
# a screenshot of the menu over the level, a saved game, whose picture is the view without the interface, leaves only
# the view's pictures, however often the two take turns. The menu shot again, its pictures read anew, looks the same.
set -euo pipefail
host=$1
cd "$2"

{
    echo "host_map sample"
    echo "host_wait 100"
    echo "save pictures"
    echo "host_wait 20"
    echo "host_memory"
    for round in 1 2 3; do
        echo "togglemenu"
        echo "host_wait 50"
        echo "host_shot menu$round.png"
        echo "host_memory"
        echo "togglemenu"
        echo "host_wait 50"
        echo "save pictures"
        echo "host_wait 20"
        echo "host_memory"
    done
} >pictures.cfg

"$host" --headless --dir game --script pictures.cfg >log.txt 2>&1 || {
    tail -40 log.txt
    exit 1
}
sed -n 's/^memory: resident=[0-9]* KB pictures=\([0-9]*\)$/\1/p' log.txt | paste -sd ' ' >pictures.txt
read -r view menu1 view1 menu2 view2 menu3 view3 <pictures.txt
echo "pictures held after each saved picture, the view's first: $(cat pictures.txt)"
if ((view == 0 || menu1 <= view)); then
    echo "the view and the menu should have pictures, the menu more"
    exit 1
fi
for held in "$view1" "$view2" "$view3"; do
    if ((held != view)); then
        echo "after the view alone the painter holds $held pictures, where at first it held $view"
        exit 1
    fi
done
if ((menu2 != menu1 || menu3 != menu1)); then
    echo "the same menu took $menu1, $menu2 and $menu3 pictures"
    exit 1
fi
for round in 2 3; do
    cmp "game/menu1.png" "game/menu$round.png" || {
        echo "the menu's pictures read anew look different"
        exit 1
    }
done
