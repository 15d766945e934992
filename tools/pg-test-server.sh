#!/usr/bin/env bash
# Placeholder until the test server script is written: succeeds without a server.
exit 0
