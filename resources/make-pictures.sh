#!/usr/bin/env bash
# Remakes the committed pictures: the About box logo (logo.png, drawn by
# mklogo.py), the program icon of 32 x 32 in 16 colours (vantrel.png, drawn
# pixel by pixel), and the icon at the theme's other sizes (icons/vantrel-<n>.png,
# rendered from icons/vantrel.svg, the same picture as a drawing).
# Needs python3, ImageMagick's convert and rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
python3 mklogo.py | convert pbm:- -colorspace Gray -depth 8 logo.png
convert -size 32x32 xc:none +antialias \
  -fill '#1f4e79' -stroke '#0b2540' -draw "roundrectangle 0,0 31,31 5,5" \
  -stroke none -fill '#f2d39b' -draw "polygon 3,26 15,5 16,5 16,26" \
  -fill '#c98b3e' -draw "polygon 16,5 17,5 29,26 16,26" \
  -stroke '#5a3512' -draw "line 16,5 16,26" \
  -stroke white -draw "line 3,27 29,27" \
  -stroke '#ffd21f' -fill none -draw "arc -5,18 11,34 300,358" \
  -strip -colors 16 -define png:bit-depth=4 -define png:color-type=3 PNG8:vantrel.png
for size in 16 24 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" icons/vantrel.svg -o "icons/vantrel-$size.png"
done
# The kinds of joint as the help shows them (it carries PNG only), from the
# drawings make-joint-pictures.py writes.
for kind in miter butt1 butt2; do
  rsvg-convert "../docs/joint-$kind.svg" -o "../docs/joint-$kind.png"
done
