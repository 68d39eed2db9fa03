// Times jsthermalcomfort's phs (ISO 7933) over the 480-minute shift of
// ISO 7933 Annex F case 1, the case the engine's BM_MinuteStep480Minutes
// runs: acclimatised, standing, 40 °C, 2.5 kPa, 0.3 m/s, 150 W/m², 0.5 clo.
// Prints the best time per shift of several rounds, in microseconds.
// Usage: node phs_peer.mjs <folder whose node_modules holds jsthermalcomfort>
import { createRequire } from "node:module";
import path from "node:path";

const require = createRequire(path.resolve(process.argv[2]) + path.sep);
const { phs, p_sat } = require("jsthermalcomfort");

const rh = (100 * 2500) / p_sat(40); // 2.5 kPa at 40 °C, in %
// tdb, tr, rh, v, met, clo, posture, wme, i_mst, a_p, drink, weight, height,
// walk_sp, theta, acclimatized, duration; rounding off.
const shift = () =>
  phs(40, 40, rh, 0.3, 150, 0.5, 2, 0, 0.38, 0, 1, 75, 1.8, undefined, undefined, 100, 480,
      undefined, undefined, undefined, undefined, undefined, undefined, undefined, false);

const callsPerRound = 200;
const rounds = 9;
let result;
for (let i = 0; i < callsPerRound; ++i) result = shift(); // warm-up
let best = Infinity;
for (let r = 0; r < rounds; ++r) {
  const start = process.hrtime.bigint();
  for (let i = 0; i < callsPerRound; ++i) result = shift();
  const us = Number(process.hrtime.bigint() - start) / 1000 / callsPerRound;
  best = Math.min(best, us);
}
console.log(`${best.toFixed(1)} ${result.t_re.toFixed(2)} ${Math.round(result.sw_tot_g)}`);
