"""FTP server for the tests of the internet functions.

    ftp_server.py ROOT USER PASSWORD

Serves ROOT/user to USER (with PASSWORD) and ROOT/anonymous to anonymous log-ins, both
writable, on 127.0.0.1 at a port the system picks. Prints the port on a line of its own and
ends when its standard input closes (when the test that started it ends).
"""
import logging
import os
import sys
import threading
import warnings

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user, password = sys.argv[1:4]
    logging.basicConfig(level=logging.CRITICAL)
    # Write permissions for anonymous log-ins are what the tests want.
    warnings.simplefilter("ignore")
    for home in ("user", "anonymous"):
        os.makedirs(os.path.join(root, home), exist_ok=True)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, os.path.join(root, "user"), perm="elradfmw")
    authorizer.add_anonymous(os.path.join(root, "anonymous"), perm="elradfmw")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.passive_ports = None
    # A failed log-in is answered at once (the default waits three seconds).
    handler.auth_failed_timeout = 0
    server = FTPServer(("127.0.0.1", 0), handler)
    server.max_cons = 32
    print(server.socket.getsockname()[1], flush=True)

    def watch_stdin():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
