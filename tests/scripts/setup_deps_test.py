#!/usr/bin/env python3
"""The dependency installer waits for a package lock that another installer holds.

The script runs against stand-ins for apt-get, dpkg-query, sudo, ccache and sleep put first on
PATH: dpkg-query reports every package missing, apt-get records its calls and answers as the
case says, sleep only counts.
"""
import os
import stat
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "../../scripts/setup-deps.sh")

LOCKED = ("E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)\n"
          "E: Unable to lock directory /var/lib/apt/lists/\n")

# apt-get: "update" fails with the lock message while the counter file says the lock is still
# held (a negative count: for ever), or with the failure the case names; "install" fails when
# the case says so.
FAKE_APT = r"""#!/usr/bin/env bash
echo "$*" >> "$STUB_DIR/apt.log"
for a in "$@"; do
  if [[ "$a" == update ]]; then
    held=$(cat "$STUB_DIR/held")
    if [[ "$held" != 0 ]]; then
      [[ "$held" -gt 0 ]] && echo $((held - 1)) > "$STUB_DIR/held"
      printf '%s' "$STUB_LOCKED" >&2
      exit 100
    fi
    if [[ -n "${STUB_UPDATE_ERROR:-}" ]]; then echo "$STUB_UPDATE_ERROR" >&2; exit 100; fi
    exit 0
  fi
  if [[ "$a" == install && -n "${STUB_INSTALL_FAILS:-}" ]]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend" >&2
    exit 100
  fi
done
exit 0
"""
STUBS = {
    "apt-get": FAKE_APT,
    "dpkg-query": "#!/usr/bin/env bash\nexit 1\n",
    "sudo": '#!/usr/bin/env bash\nexec "$@"\n',
    "ccache": "#!/usr/bin/env bash\nexit 0\n",
    "sleep": '#!/usr/bin/env bash\necho "$1" >> "$STUB_DIR/sleep.log"\n',
}


class SetupDeps(unittest.TestCase):
    def run_script(self, held, wait=None, **env):
        self.dir = tempfile.mkdtemp()
        bin_dir = os.path.join(self.dir, "bin")
        os.mkdir(bin_dir)
        for name, text in STUBS.items():
            path = os.path.join(bin_dir, name)
            with open(path, "w") as f:
                f.write(text)
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        with open(os.path.join(self.dir, "held"), "w") as f:
            f.write(str(held))
        environment = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"], STUB_DIR=self.dir,
                           STUB_LOCKED=LOCKED, **env)
        if wait is not None:
            environment["ZEV_APT_LOCK_WAIT"] = str(wait)
        return subprocess.run(["bash", SCRIPT], env=environment, capture_output=True, text=True, timeout=120)

    def lines(self, name):
        path = os.path.join(self.dir, name)
        if not os.path.exists(path):
            return []
        with open(path) as f:
            return f.read().splitlines()

    def test_waits_for_the_package_lists_lock_then_installs(self):
        run = self.run_script(held=2)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout.count("another package installer holds the lock; waiting up to 600 s"), 1,
                         run.stdout)
        calls = self.lines("apt.log")
        self.assertEqual([c for c in calls if "update" in c.split()], ["-o DPkg::Lock::Timeout=600 update -qq"] * 3)
        installs = [c for c in calls if "install" in c.split()]
        self.assertEqual(len(installs), 1, calls)
        self.assertTrue(installs[0].startswith("-o DPkg::Lock::Timeout=600 install -y"), installs[0])
        self.assertEqual(self.lines("sleep.log"), ["5", "5"])

    def test_gives_up_at_the_time_limit_and_says_so(self):
        run = self.run_script(held=-1, wait=15)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("the package lists stayed locked for 15 s", run.stderr)
        self.assertIn("Could not get lock", run.stderr)
        self.assertEqual(self.lines("sleep.log"), ["5", "5", "5"])
        self.assertFalse([c for c in self.lines("apt.log") if "install" in c.split()])

    def test_another_failure_of_the_update_is_not_waited_for(self):
        run = self.run_script(held=0, STUB_UPDATE_ERROR="E: Failed to fetch the lists")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("Failed to fetch the lists", run.stderr)
        self.assertEqual(self.lines("sleep.log"), [])

    def test_an_install_that_cannot_get_its_lock_in_time_fails_with_a_message(self):
        run = self.run_script(held=0, wait=30, STUB_INSTALL_FAILS="1")
        self.assertEqual(run.returncode, 1)
        self.assertIn("held the lock for more than 30 s", run.stderr)
        installs = [c for c in self.lines("apt.log") if "install" in c.split()]
        self.assertTrue(installs and installs[0].startswith("-o DPkg::Lock::Timeout=30 install"), installs)


if __name__ == "__main__":
    unittest.main()
