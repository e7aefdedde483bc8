set -e
cd "$(dirname "$0")"
python3 title.py; python3 buttons.py; python3 ui.py; python3 scenes.py; python3 intro_art.py; python3 shell.py; python3 validate.py
