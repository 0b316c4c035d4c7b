#!/bin/sh
echo skipped; exit 77
