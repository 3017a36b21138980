#!/usr/bin/env bash
# Remakes the committed pictures: the About box logo (logo.xbm, from mklogo.py),
# the program icon (vantrel.png, 32 x 32 in 16 colours) and its compiled-in copy
# for the windows (vantrel_icon.xpm). Needs python3 and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"
python3 mklogo.py >/dev/null
convert -size 32x32 xc:none +antialias \
  -fill '#1f4e79' -stroke '#0b2540' -draw "roundrectangle 0,0 31,31 5,5" \
  -stroke none -fill '#f2d39b' -draw "polygon 3,26 15,5 16,5 16,26" \
  -fill '#c98b3e' -draw "polygon 16,5 17,5 29,26 16,26" \
  -stroke '#5a3512' -draw "line 16,5 16,26" \
  -stroke white -draw "line 3,27 29,27" \
  -stroke '#ffd21f' -fill none -draw "arc -5,18 11,34 300,358" \
  -strip -colors 16 -define png:bit-depth=4 -define png:color-type=3 PNG8:vantrel.png
{
  echo '/* XPM */'
  echo '/* The program icon for windows; made from vantrel.png with convert. */'
  convert vantrel.png xpm:- | sed '1d; s/^static const char \*.*\[\] = {/static const char* const vantrel_icon_xpm[] = {/; s/^static char \*.*\[\] = {/static const char* const vantrel_icon_xpm[] = {/'
} > vantrel_icon.xpm
