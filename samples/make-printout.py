#!/usr/bin/env python3
"""Writes the bundled sample scanner printout (run-printout.txt) and a notes-only run log
(notes.csv). The printout is a 60-frame event (frames -30 to 29) of a quarter-mile pass: staged
on the brake building boost, launch at frame -21, shifts through four gears, lift after the
finish. run-log.csv is made from both by quillon-convert:

    quillon-convert --notes notes.csv run-printout.txt run-log.csv
"""

import os

CRLF = "\r\n"
FRAME_SECONDS = 0.3
LAUNCH_FRAME = -21
LIFT_FRAME = 23
RPM_PER_MPH = [165.0, 105.0, 72.0, 56.0]  # per gear, through the final drive
SHIFT_RPM = 6150.0


class Noise:
    """A small fixed-seed generator, so the printout is the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self, spread):
        self.state = (self.state * 1103515245 + 12345) % 2**31
        return (self.state / 2**31 - 0.5) * 2 * spread


def simulate():
    noise = Noise(1993)
    frames = []
    speed, gear, charge_temp, coolant = 0.0, 0, 96.0, 188.0
    for frame in range(-30, 30):
        shifted = False
        if frame < LAUNCH_FRAME:
            # Staged: brake held, throttle rising, boost building against the converter.
            step = frame + 30
            rpm = 2400 + step * 130 + noise.next(40)
            tps = min(0.62 + step * 0.45, 4.38)
            map_ihg = 16.0 + step * 2.1 + noise.next(0.3)
        elif frame < LIFT_FRAME:
            pull = 5.6 * (1 - speed / 140.0) ** 1.4
            speed += pull + noise.next(0.15)
            rpm = speed * RPM_PER_MPH[gear]
            if rpm > SHIFT_RPM and gear < 3:
                gear += 1
                shifted = True
                rpm = speed * RPM_PER_MPH[gear]
            rpm = max(rpm, 3600 - 40 * (frame - LAUNCH_FRAME)) + noise.next(30)
            tps = 4.38
            spool = min(1.0, (rpm - 3000) / 2600)
            map_ihg = 30.0 + 15.5 * spool - (2.5 if shifted else 0) + noise.next(0.4)
        else:
            # Lifted past the finish: throttle closed, coasting down in top gear.
            after = frame - LIFT_FRAME
            speed -= 1.4
            rpm = speed * RPM_PER_MPH[gear] - after * 180 + noise.next(25)
            tps = 0.62
            map_ihg = max(8.0, 26.0 - after * 5.5) + noise.next(0.3)
        charge_temp += 0.9 if frame >= LAUNCH_FRAME else 0.2
        coolant += 0.12
        under_boost = LAUNCH_FRAME <= frame < LIFT_FRAME
        knocking = frame in (-1, 0, 1)  # a little knock on the 2-3 gear at peak torque
        retard = [0.0, 0.0, 0.0, 0.0]
        if knocking:
            retard = [1.5, 0.0, 3.0, 1.5] if frame == 0 else [1.5, 0.0, 1.5, 0.0]
        if under_boost:
            advance = 13.5 - 0.1 * (map_ihg - 30) - max(retard)
            pulse = map_ihg * 0.215 + noise.next(0.05)
            o2 = 0.88 + noise.next(0.03)
        elif frame < LAUNCH_FRAME:
            advance = 18.0 - (frame + 30) * 0.6
            pulse = 2.4 + (frame + 30) * 0.45 + noise.next(0.05)
            o2 = 0.55 + noise.next(0.3)
        else:
            advance = 30.0 + noise.next(1.0)
            pulse = 1.4 + noise.next(0.05)
            o2 = 0.09 + noise.next(0.02)
        frames.append({
            "frame": frame,
            "rpm": rpm,
            "speed": speed,
            "map": map_ihg,
            "knock": knocking,
            "retard": retard,
            "o2": o2,
            "advance": advance,
            "pulse": pulse,
            "charge": charge_temp,
            "coolant": coolant,
            "tps": tps,
            "battery": 14.1 + noise.next(0.15) - (0.2 if under_boost else 0),
        })
    return frames


def param(name, value, units=""):
    """A parameter line: the name in 22 characters, then the value and the unit text."""
    line = f"{name:<22}{value}"
    return line + (" " + units if units else "")


def printout_lines(frames):
    lines = ["CHRYSLER  ENGINE  EVENT RECORDER  EVENT 1", "-" * 40]
    for data in frames:
        lines.append(f"FRAME {data['frame']}")
        lines.append(param("ENGINE RPM", f"{data['rpm']:.0f}", "RPM"))
        lines.append(param("VEHICLE SPEED SENS", f"{data['speed']:.0f}", "MPH"))
        lines.append(param("MAP VOLTS", f"{data['map'] / 10.6:.2f}", "V"))
        lines.append(param("MAP", f"{data['map']:.1f}", "IHG"))
        lines.append(param("KNOCK ACTIVE", "YES" if data["knock"] else "NO"))
        for cylinder, retard in enumerate(data["retard"], start=1):
            lines.append(param(f"KNOCK RET CYL {cylinder}", f"{retard:.1f}", "DEG"))
        lines.append(param("O2 VOLTS", f"{data['o2']:.2f}", "V"))
        lines.append(param("ELECTRONIC ADV/RET", f"{data['advance']:.1f}", "DEG"))
        lines.append(param("INJ PULSE WIDTH", f"{data['pulse']:.2f}", "MS"))
        lines.append(param("CHARGE TEMP", f"{data['charge']:.0f}", "DEG F"))
        lines.append(param("ENGINE COOLANT TEMP", f"{data['coolant']:.0f}", "DEG F"))
        lines.append(param("THROT POS SENS VOLTS", f"{data['tps']:.2f}", "V"))
        lines.append(param("BATTERY VOLTS", f"{data['battery']:.1f}", "V"))
        lines.append(param("BARO READ", "29.4", "IHG"))
        if data["frame"] % 10 == 9:
            lines.append("PRESS F6 TO CONTINUE")
    lines.append("PRESS F6 TO EXIT")
    return lines


# The notes part of a run log, with the standard header and units lines and no rows. Fields
# holding a comma are written in double quotes.
NOTES = [
    "Date:,06-12-2004,,Time:,19:45:10,,DynoFile:,",
    "",
    "Car:,red 87 coupe,,,BaseTiming:,12",
    'Engine:,"2.2 turbo, ported",,,BaseFP:,55',
    "Head:,stage 2,,,CamTiming:,straight up",
    "Transmission:,4-speed auto,,,Calibration:,race 2",
    "Turbo:,T3 60 trim,,,PlugsAndGap:,NGK 7 .028",
    "Intercooler:,front mount,,,TargetBoost:,21",
    "Tires:,26x8.5 slicks 14 psi",
    "",
    "EGT:,1450",
    "",
    "TIMESLIP:,,,,Notes:",
    "",
    'Dial:,13.10,,,|,"cool air, good track"',
    "R/T:,0.498,,,|,lifted just past the finish",
    "60':,1.84,,,|,",
    "330':,5.38,,,|,",
    "1/8:,8.32,,,|,",
    "1/8MPH:,84.9,,,|,",
    "1000':,10.93,,,|,",
    "1/4:,13.04,,,|,",
    "1/4MPH:,104.8,,,|,",
    "",
    "",
    "FRAME,RPM,SPEED,MAP,BOOST,KNK?,KNK#1,KNK#2,KNK#3,KNK#4,O2,ADV,INJ PW,INJ DC,CHG TMP,"
    "COOLANT,TPS V,MAP,VAC",
    ",,MPH,V,PSI,,DEG,DEG,DEG,DEG,V,DEG,MS,%,DEG F,DEG F,TPS V,IHG,IHG",
]


def write(path, lines):
    with open(path, "w", encoding="latin-1", newline="") as out:
        out.write("".join(line + CRLF for line in lines))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write(os.path.join(here, "run-printout.txt"), printout_lines(simulate()))
    write(os.path.join(here, "notes.csv"), NOTES)
