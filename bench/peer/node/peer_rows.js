// What the DuckDB and Polars peers share: their command line, their timing and
// the row format that run_peer.sh compares with ours and pandas'.
//
//   node PEER.js PLAYS.csv TEAM OUT.csv RUNS THREADS
"use strict";
const fs = require("fs");

function args() {
  const [path, team, out, runs, threads] = process.argv.slice(2);
  if (!path || !team || !out) {
    console.error("usage: PEER.js PLAYS.csv TEAM OUT.csv [RUNS] [THREADS]");
    process.exit(2);
  }
  return { path, team, out, runs: Number(runs || 5), threads: Number(threads || 1) };
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

// Seconds of `work` (which may be async), once.
async function seconds(work) {
  const start = process.hrtime.bigint();
  const result = await work();
  return [Number(process.hrtime.bigint() - start) / 1e9, result];
}

// rows: {passer: [[name, number, figures...]], rusher: ..., receiver: ...},
// each in the order its players first appear.
function write(out, rows) {
  const lines = [];
  for (const category of ["passer", "rusher", "receiver"]) {
    for (const row of rows[category]) {
      lines.push([category, ...row.map((v) => String(v))].join(","));
    }
  }
  fs.writeFileSync(out, lines.join("\n") + "\n");
}

async function run(peer, load, query) {
  const a = args();
  const [readSeconds, table] = await seconds(() => load(a));
  const times = [];
  let rows;
  for (let i = 0; i < Math.max(a.runs, 1); ++i) {
    const [s, r] = await seconds(() => query(table, a.team));
    times.push(s);
    rows = r;
  }
  write(a.out, rows);
  console.log(`${peer}: read ${readSeconds.toFixed(4)} s, tables median ` +
              `${median(times).toFixed(4)} s over ${a.threads} thread(s)`);
}

module.exports = { args, run };
