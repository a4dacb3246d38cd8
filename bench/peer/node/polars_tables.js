// The passer, rusher and receiver tables of one team with Polars over the
// plays CSV, with the rules peer_tables.py follows for pandas (a sack is the
// passer's rush, longest gains start at 0, players in first-appearance order).
"use strict";
const { args, run } = require("./peer_rows");

// Polars reads its thread count once, when it loads.
process.env.POLARS_MAX_THREADS = String(args().threads);
const pl = require("nodejs-polars");

const count = (condition) => condition.cast(pl.Int64).sum();
const zeroUnless = (condition, value) => pl.when(condition).then(value).otherwise(pl.lit(0));
const atLeastZero = (value) => pl.when(value.gt(0)).then(value).otherwise(pl.lit(0));

function load({ path }) {
  // Every column as text (numbers such as "00" stay as written), the gain as a number.
  return pl
    .readCSV(path, { inferSchemaLength: 0 })
    .withColumns(pl.col("net_gain").cast(pl.Int64))
    .withRowIndex("row");
}

function rowsOf(frame, columns) {
  return frame.sort("row").select(columns).rows();
}

function query(plays, team) {
  const gain = pl.col("net_gain");
  const complete = pl.col("pass_result").eq(pl.lit("Completion"));
  const touchdown = pl.col("score_type").eq(pl.lit("Touchdown"));
  const own = plays.filter(pl.col("offense").eq(pl.lit(team)));
  const passes = own.filter(
      pl.col("play_type").eq(pl.lit("Pass Attempt")).and(pl.col("passer").isNotNull()));

  const passer = passes.groupBy("passer").agg(
      pl.col("row").min(), pl.col("passer_number").first().alias("number"),
      count(pl.col("pass_result").isIn(["Completion", "Incompletion", "Interception"]))
          .alias("attempts"),
      count(complete).alias("completions"),
      count(pl.col("pass_result").eq(pl.lit("Interception"))).alias("interceptions"),
      zeroUnless(complete, gain).sum().alias("yards"),
      count(complete.and(touchdown)).alias("touchdowns"),
      atLeastZero(zeroUnless(complete, gain)).max().alias("longest"));

  const carries = pl.concat([
    own.filter(pl.col("play_type").eq(pl.lit("Rush Attempt")).and(pl.col("ball_carrier").isNotNull()))
        .select(pl.col("row"), pl.col("ball_carrier").alias("name"),
                pl.col("ball_carrier_number").alias("number"), gain.alias("gain"),
                pl.lit(true).alias("rush"), touchdown.alias("touchdown")),
    passes.filter(pl.col("pass_result").eq(pl.lit("Sack")))
        .select(pl.col("row"), pl.col("passer").alias("name"),
                pl.col("passer_number").alias("number"), gain.alias("gain"),
                pl.lit(false).alias("rush"), pl.lit(false).alias("touchdown")),
  ]).sort("row");
  const g = pl.col("gain");
  const gained = pl.when(g.gtEq(1)).then(g).otherwise(pl.lit(0)).sum();
  const lost = pl.when(g.lt(1)).then(pl.lit(0).sub(g)).otherwise(pl.lit(0)).sum();
  const rusher = carries.groupBy("name").agg(
      pl.col("row").min(), pl.col("number").first(), g.count().alias("attempts"),
      gained.alias("yardsGained"), lost.alias("yardsLost"), gained.sub(lost).alias("netYards"),
      atLeastZero(zeroUnless(pl.col("rush"), g)).max().alias("longest"),
      count(pl.col("touchdown")).alias("touchdowns"));

  const receiver = passes.filter(complete.and(pl.col("ball_carrier").isNotNull()))
      .groupBy("ball_carrier").agg(
          pl.col("row").min(), pl.col("ball_carrier_number").first().alias("number"),
          gain.count().alias("receptions"), gain.sum().alias("yards"),
          count(touchdown).alias("touchdowns"), atLeastZero(gain).max().alias("longest"));

  return {
    passer: rowsOf(passer, ["passer", "number", "attempts", "completions", "interceptions",
                            "yards", "touchdowns", "longest"]),
    rusher: rowsOf(rusher, ["name", "number", "attempts", "yardsGained", "yardsLost",
                            "netYards", "longest", "touchdowns"]),
    receiver: rowsOf(receiver, ["ball_carrier", "number", "receptions", "yards", "touchdowns",
                                "longest"]),
  };
}

run("polars", load, query);
