// The passer, rusher and receiver tables of one team in DuckDB's SQL over the
// plays CSV, with the rules peer_tables.py follows for pandas (a sack is the
// passer's rush, longest gains start at 0, players in first-appearance order).
"use strict";
const { args, run } = require("./peer_rows");
const { DuckDBInstance } = require("@duckdb/node-api");

const OWN = "offense = $team";
const PASSES = `${OWN} AND play_type = 'Pass Attempt' AND passer IS NOT NULL`;
const COMPLETE = "pass_result = 'Completion'";

const PASSER = `
  SELECT passer, first(passer_number ORDER BY rowid),
    count(*) FILTER (WHERE pass_result IN ('Completion', 'Incompletion', 'Interception')),
    count(*) FILTER (WHERE ${COMPLETE}),
    count(*) FILTER (WHERE pass_result = 'Interception'),
    coalesce(sum(net_gain) FILTER (WHERE ${COMPLETE}), 0),
    count(*) FILTER (WHERE ${COMPLETE} AND score_type = 'Touchdown'),
    max(CASE WHEN ${COMPLETE} THEN greatest(net_gain, 0) ELSE 0 END)
  FROM plays WHERE ${PASSES} GROUP BY passer ORDER BY min(rowid)`;

const RUSHER = `
  WITH carries AS (
    SELECT rowid AS r, ball_carrier AS name, ball_carrier_number AS number, net_gain AS gain,
      true AS rush, score_type = 'Touchdown' AS touchdown
    FROM plays WHERE ${OWN} AND play_type = 'Rush Attempt' AND ball_carrier IS NOT NULL
    UNION ALL
    SELECT rowid, passer, passer_number, net_gain, false, false
    FROM plays WHERE ${PASSES} AND pass_result = 'Sack')
  SELECT name, first(number ORDER BY r), count(*),
    sum(CASE WHEN gain >= 1 THEN gain ELSE 0 END),
    sum(CASE WHEN gain < 1 THEN -gain ELSE 0 END),
    sum(CASE WHEN gain >= 1 THEN gain ELSE 0 END) - sum(CASE WHEN gain < 1 THEN -gain ELSE 0 END),
    max(CASE WHEN rush THEN greatest(gain, 0) ELSE 0 END),
    count(*) FILTER (WHERE touchdown)
  FROM carries GROUP BY name ORDER BY min(r)`;

const RECEIVER = `
  SELECT ball_carrier, first(ball_carrier_number ORDER BY rowid), count(*), sum(net_gain),
    count(*) FILTER (WHERE score_type = 'Touchdown'), max(greatest(net_gain, 0))
  FROM plays WHERE ${PASSES} AND ${COMPLETE} AND ball_carrier IS NOT NULL
  GROUP BY ball_carrier ORDER BY min(rowid)`;

async function load({ path, threads }) {
  const instance = await DuckDBInstance.create(":memory:", { threads: String(threads) });
  const connection = await instance.connect();
  // Every column as text (numbers such as "00" stay as written), the gain as a number.
  const quoted = path.replace(/'/g, "''");
  await connection.run(`CREATE TABLE plays AS SELECT * REPLACE (CAST(net_gain AS INTEGER) AS net_gain)
                        FROM read_csv('${quoted}', header = true, all_varchar = true)`);
  return connection;
}

async function query(connection, team) {
  const rows = {};
  for (const [category, sql] of [["passer", PASSER], ["rusher", RUSHER], ["receiver", RECEIVER]]) {
    const reader = await connection.runAndReadAll(sql, { team });
    rows[category] = reader.getRows();
  }
  return rows;
}

args();
run("duckdb", load, query);
