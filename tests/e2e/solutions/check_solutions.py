"""Each solution, played in order by one player, reaches the completion page with its stars."""
import sys
import tempfile

from solutions_e2e import claimed_stars, load, run_ok, shown, solutions

binary, content, folder = sys.argv[1:4]
levels = solutions(folder)
assert [n for n, _ in levels] == list(range(1, len(levels) + 1)), "solutions for levels 1..N"
with tempfile.TemporaryDirectory() as work:
    # One user folder throughout: a level opens once the one before it is completed and saved.
    for level, script in levels:
        run_ok(binary, content, work,
               script + "expect-page CompleteView\ndump end.json\napp quit\n")
        state = load(work, "end.json")
        assert "CompleteView" in shown(state), (level, state["pages"])
        record = state["records"]["Checkpoint"]
        assert record["checkpoint_int"] == level, record
        entry = next(c for c in record["checkpoints"] if c["id"] == level - 1)
        assert entry["State"] == 2, (level, entry)
        assert entry["Grade"] == claimed_stars(script), (level, entry, state["timeSpend"])
        print(f"level {level}: completed in {state['timeSpend']:.2f} s, {entry['Grade']} stars")
