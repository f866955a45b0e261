# Clicked into, an edit box shows its caret, which is lit for 250 ms and then dark for as long, over and over.
set -euo pipefail
host=$1
cd "$2"

# The caret is one more plain fill in every frame in which it is lit. A report takes two frames, so with the wait a
# count is taken every third frame.
frames_per_sample=3
{
    echo 'host_map range'
    echo 'cl_show_ui_editor 1'
    echo 'host_click_text Debug'
    echo 'host_click_text Sys Obj Insp'
    echo 'host_expect_text Search For Type'
    echo 'host_click 240 281'
    for sample in $(seq 150); do
        echo 'host_report white_blend'
        echo 'host_wait 20'
        if ((sample <= 6)); then echo "host_shot caret$sample.png"; fi
    done
} >blink.cfg
timeout 120 "$host" --headless --size 1024x768 --dir . --script blink.cfg </dev/null >output.txt || {
    cat output.txt
    exit 1
}

mapfile -t fills < <(grep -o 'quads=[0-9]*' output.txt | cut -d= -f2)
read -r dark lit rest < <(printf '%s\n' "${fills[@]}" | sort -nu | tr '\n' ' ') || true
if [[ -z ${lit:-} || -n ${rest:-} || $lit != $((dark + 1)) ]]; then
    echo "expected two counts of fills, one apart: ${fills[*]}"
    exit 1
fi

# The runs of equal counts, without the first and the last, which are cut off. At 20 ms a frame, the first drawing
# more than 250 ms after a change makes the next one: a phase lasts 13 frames.
mapfile -t runs < <(printf '%s\n' "${fills[@]}" | uniq -c | awk '{print $1}' | sed '1d;$d')
total=0
for run in "${runs[@]}"; do
    if ((run * frames_per_sample < 12 || run * frames_per_sample > 15)); then
        echo "a phase of $((run * frames_per_sample)) frames among: ${runs[*]}"
        exit 1
    fi
    total=$((total + run * frames_per_sample))
done
phases=${#runs[@]}
if ((phases < 20 || (2 * total + phases) / (2 * phases) != 13)); then
    echo "expected phases of 13 frames on average, got $phases phases in $total frames"
    exit 1
fi
