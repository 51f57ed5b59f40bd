// Summarises a DevTools trace of the web game (browser-check.mjs with HONEY_TRACE=FILE.json) by where
// a frame's time goes: the page's main thread (the game's animation frame callbacks: their wall time
// and the thread's own CPU time within it, which the CPU throttle stretches) and the GPU process
// (each buffer swap of the compositor waits for the frame's drawing; with software WebGL that is
// the rasteriser's work, which the CPU throttle does not slow). Then it lists the main thread's long
// tasks and what they were busy with.
//
//   node tools/web/trace-summary.mjs FILE.json [LONG_TASK_MS]     LONG_TASK_MS defaults to 50
import { readFileSync } from 'node:fs';

const [file, longTaskMs = '50'] = process.argv.slice(2);
if (!file) {
  console.error('usage: trace-summary.mjs FILE.json [LONG_TASK_MS]');
  process.exit(2);
}
const trace = JSON.parse(readFileSync(file, 'utf8'));
const events = Array.isArray(trace) ? trace : trace.traceEvents;
const threadNames = new Map();
for (const e of events) {
  if (e.ph === 'M' && e.name === 'thread_name') threadNames.set(`${e.pid}:${e.tid}`, e.args.name);
}
const threadOf = (e) => threadNames.get(`${e.pid}:${e.tid}`);
const complete = events.filter((e) => e.ph === 'X' && e.dur !== undefined);

function quantiles(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? 0;
  return `${sorted.length}: median ${at(0.5).toFixed(1)}, p90 ${at(0.9).toFixed(1)}, p99 ${at(0.99).toFixed(1)} ms`;
}

// The page's main thread is the renderer's that ran the game's frames.
const frames = complete.filter((e) => e.name === 'FireAnimationFrame' && threadOf(e) === 'CrRendererMain');
const game = frames.filter((e) => e.dur > 300);  // the frame-time recorder's own callback takes less
console.log(`animation frame callbacks, wall ${quantiles(game.map((e) => e.dur / 1000))}`);
console.log(`  of which the main thread's CPU ${quantiles(game.map((e) => (e.tdur ?? 0) / 1000))}`);
const swaps = complete.filter((e) => e.name === 'Graphics.Pipeline' &&
  e.args?.chrome_graphics_pipeline?.step === 'STEP_BUFFER_SWAP_POST_SUBMIT');
console.log(`GPU process buffer swaps ${quantiles(swaps.map((e) => e.dur / 1000))}`);

// Time spent in each event itself, not in the events nested in it, by name.
function selfTimes(nested) {
  const times = new Map();
  const open = [];
  for (const e of nested) {
    while (open.length && open.at(-1).ts + open.at(-1).dur <= e.ts) open.pop();
    const parent = open.at(-1);
    if (parent) times.set(parent.name, (times.get(parent.name) ?? 0) - e.dur);
    times.set(e.name, (times.get(e.name) ?? 0) + e.dur);
    open.push(e);
  }
  return times;
}

// Top-level tasks of the main thread over the limit, with the events that took most of them.
const main = complete.filter((e) => threadOf(e) === threadOf(game[0] ?? {}))
  .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
const start = main[0]?.ts ?? 0;
let end = 0;
console.log(`main-thread tasks over ${longTaskMs} ms (seconds from the trace's start):`);
for (let i = 0; i < main.length; ++i) {
  const task = main[i];
  if (task.ts < end) continue;
  end = task.ts + task.dur;
  if (task.dur < Number(longTaskMs) * 1000) continue;
  let last = i + 1;
  while (last < main.length && main[last].ts < end) ++last;
  const inside = [...selfTimes(main.slice(i, last))].sort((a, b) => b[1] - a[1]).slice(0, 4)
    .map(([name, dur]) => `${name} ${(dur / 1000).toFixed(1)}`).join(', ');
  console.log(`  ${((task.ts - start) / 1e6).toFixed(2)} s: ${(task.dur / 1000).toFixed(1)} ms ` +
    `(CPU ${((task.tdur ?? 0) / 1000).toFixed(1)}): ${inside}`);
}
