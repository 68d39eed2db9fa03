#!/usr/bin/env bash
# Writes the example monitor logs of a synthetic day in a forge (examples/):
# one reading a minute from 07:00 to 15:00 of ta, tg, tnw, RH and va, as a
# heat-stress monitor placed at the work station logs them.
#
#   FORGE.CSV       the day, as an English export ("," and ".")
#   FORGE-FR.CSV    the same readings as a French export (";", "," and HR)
#   FORGE-ACT.CSV   what the smith did and when (start, M, posture, Icl)
#   FORGEFAN.CSV    the same day under a control: a cooling fan at the forge
#                   (ta 3 °C lower, va 0.5 m/s higher)
#
# The climate: the hall warms through the day (26 to 33 °C), the forge adds
# radiant heat while the smith works at it (tr some 27 °C above the air; the
# globe reads what its heat balance gives), humidity falls as the air warms,
# and small deterministic fluctuations stand for sensor noise. The control
# cools and moves the air and leaves the forge's radiation as it was. The
# monitor is off for a battery change at 11:02-11:09 (a gap) and logs one
# failed globe reading ("----") at 13:15. Usage: scripts/example-log.sh [folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/examples}

# day DTA DVA: one line per minute: time text, ta, tg, tnw, RH, va (°C, %, m/s),
# the control's shift of ta and va given as dta, dva.
day() {
  awk -v dta="$1" -v dva="$2" '
    function noise() { seed = (seed * 16807) % 2147483647; return seed / 2147483647 - 0.5 }
    # Where the smith is at minute m of the day (0 = 07:00): 1 at the forge.
    function atForge(m) {
      if (m < 90) return 1;          # 07:00 forging
      if (m < 105) return 0;         # 08:30 break
      if (m < 240) return 1;         # 08:45 forging
      if (m < 270) return 0;         # 11:00 lunch
      if (m < 390) return 1;         # 11:30 forging
      if (m < 405) return 0;         # 13:30 break
      return 1;                      # 13:45 forging to 15:00
    }
    function psat(t) { return 0.6105 * exp(17.27 * t / (t + 237.3)) }
    # The temperature of a black globe of 0.15 m in this radiant field: the
    # root of its heat balance (ISO 7726), by bisection between ta and tr.
    function globe(tr, ta, va,    lo, hi, g, h, hn, k) {
      lo = ta; hi = tr
      for (k = 0; k < 60; k++) {
        g = (lo + hi) / 2
        h = 2.473 * va ^ 0.6; hn = 0.4229 * (g - ta) ^ 0.25; if (hn > h) h = hn
        if ((tr + 273) ^ 4 - (g + 273) ^ 4 - h * (g - ta) * 1e8 > 0) lo = g; else hi = g
      }
      return g
    }
    BEGIN {
      seed = 20260714
      for (m = 0; m < 480; m++) {
        h = 7 + int(m / 60); mi = m % 60
        hall = 26 + 7 * sin(3.14159265 * m / 600) + 0.3 * noise()
        ta = hall + (atForge(m) ? 2.5 : 0)
        # The radiant field of the forge, which the control leaves as it is.
        tr = ta + (atForge(m) ? 27 + 4 * noise() : 2 + 0.5 * noise())
        ta -= dta
        rh = 52 - 0.035 * m + 1.5 * noise()
        va = (atForge(m) ? 0.35 : 0.15) + 0.08 * noise() + dva
        if (va < 0.05) va = 0.05
        # Wet bulb of the psychrometer by bisection, then the natural wet
        # bulb a little above it under the radiation of the forge.
        pa = psat(ta) * rh / 100; lo = 0; hi = ta
        for (k = 0; k < 40; k++) { tw = (lo + hi) / 2; if (psat(tw) - (ta - tw) / 15 > pa) hi = tw; else lo = tw }
        tg = globe(tr, ta, va)
        tnw = tw + 0.12 * (tg - ta) / (1 + va)
        if (h == 11 && mi >= 2 && mi < 9) continue
        printf "%02d:%02d:00 %.1f %s %.1f %.1f %.2f\n", h, mi, ta, (h == 13 && mi == 15) ? "----" : sprintf("%.1f", tg), tnw, rh, va
      }
    }'
}

english() {
  printf 'Time,Ta (\xc2\xb0C),Tg (\xc2\xb0C),Tnw (\xc2\xb0C),RH (%%),Va (m/s)\r\n'
  awk '{ printf "2026-07-14T%s,%s,%s,%s,%s,%s\r\n", $1, $2, $3, $4, $5, $6 }'
}

french() {
  printf 'Date/Heure;Temp. s\xc3\xa8che (\xc2\xb0C);Temp. globe (\xc2\xb0C);Temp. humide naturelle (\xc2\xb0C);HR (%%);Vitesse air (m/s)\r\n'
  awk '{ line = sprintf("2026-07-14 %s;%s;%s;%s;%s;%s", $1, $2, $3, $4, $5, $6); gsub(/\./, ",", line); printf "%s\r\n", line }'
}

day 0 0 | english > "$out/FORGE.CSV"
day 0 0 | french > "$out/FORGE-FR.CSV"
day 3 0.5 | english > "$out/FORGEFAN.CSV"
printf 'Start,M (W),Posture,Icl (clo)\r\n07:00,350,standing,0.8\r\n08:30,120,seated,0.8\r\n08:45,350,standing,0.8\r\n11:00,120,seated,0.8\r\n11:30,350,standing,0.8\r\n13:30,120,seated,0.8\r\n13:45,350,standing,0.8\r\n' > "$out/FORGE-ACT.CSV"
