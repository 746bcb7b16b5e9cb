// Writes the browser run's figures (browser_play.mjs's figures.json) into the performance
// document, between its two marker lines, replacing what an earlier run wrote there; the rest
// of the document is left as it is. A document without the markers gets the section at its end.
//   node tests/web/performance_doc.mjs FIGURES.json DOC.md
import { readFileSync, writeFileSync } from "node:fs";
import { cpus } from "node:os";

const [figuresFile, docFile] = process.argv.slice(2);
if (!figuresFile || !docFile) {
  console.error("usage: performance_doc.mjs FIGURES.json DOC.md");
  process.exit(2);
}
const BEGIN = "<!-- browser run: written by tests/web/run -->";
const END = "<!-- end of the browser run -->";

function section(f, when, cores) {
  const mb = (n) => (n == null ? "-" : (n / 1e6).toFixed(2) + " MB");
  const row = (what, d) => d
    ? `| ${what} | ${d.frames} | ${d.p50Ms} / ${d.p99Ms} / ${d.maxMs} ms | ${d.longTasks} (longest ${d.longestTaskMs} ms) |`
    : `| ${what} | - | - | - |`;
  return [
    BEGIN,
    `Measured by \`tests/web/run\` on ${when} (headless Chromium, ${cores} cores shared with other work; one run,`,
    "recorded, not checked). The dressing session: the rival's card, a dress, a hairstyle, two",
    "categories swiped to and their first piece; frame intervals are the page's animation frames.",
    "",
    "| session | frames | interval p50 / p99 / max | tasks over 50 ms |",
    "|---|---|---|---|",
    row("first visit (nothing kept yet)", f.dressing),
    row("second visit, CPU throttled 4x", f.dressingThrottled4x),
    "",
    "| figure | measured |",
    "|---|---|",
    `| bytes received before the first frame (as sent, compressed) | ${mb(f.bytesBeforeFirstFrame)} |`,
    `| the whole site, brotli where the site has a copy | ${mb(f.downloadBrotliBytes)} |`,
    `| navigation to the first drawn frame | ${f.firstFrameMs} ms |`,
    `| pictures kept by the first visit (packed, in the page's storage) | ${f.keptPictures ? `${f.keptPictures.files} files, ${mb(f.keptPictures.bytes)}` : "-"} |`,
    `| pictures rasterised on a second visit up to the menu | ${f.secondVisitPicturesRasterised ?? "-"} |`,
    `| page memory: the game's linear memory / script heap | ${f.wasmMemoryMB} MB / ${f.jsHeapMB} MB |`,
    END,
  ].join("\n");
}

const figures = JSON.parse(readFileSync(figuresFile, "utf8"));
const doc = readFileSync(docFile, "utf8");
const when = new Date().toISOString().slice(0, 16).replace("T", " ") + " UTC";
const text = section(figures, when, cpus().length);
const begin = doc.indexOf(BEGIN), end = doc.indexOf(END);
const next = begin >= 0 && end > begin ? doc.slice(0, begin) + text + doc.slice(end + END.length) : doc.trimEnd() + "\n\n" + text + "\n";
writeFileSync(docFile, next);
console.log(`performance_doc: the browser run's figures are in ${docFile}`);
