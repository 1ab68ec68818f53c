import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuartzelControl

ApplicationWindow {
    id: window

    property string alarmTime: "7:30"

    width: 420
    height: 220
    visible: true
    title: "Quartzel clock"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        // As large as the window lets it be, in whole multiples of its pixels.
        Quartzel {
            id: clock
            objectName: "clock"
            Layout.fillWidth: true
            Layout.fillHeight: true
            scaledToFit: true
            style: Quartzel.Long
            timeFormat: Quartzel.TwelveLeadZero
            alarmTime: window.alarmTime
            alarmEnabled: true
            onAlarmTriggered: {
                status.text = "Wake up! It is " + clock.currentTime
                console.log("AlarmTriggered " + clock.currentTime)
            }
            onErrorRaised: (number, source, description) => status.text = description
        }

        RowLayout {
            Label { text: "Alarm at" }
            TextField {
                id: alarmField
                objectName: "alarmField"
                text: clock.alarmTime
                placeholderText: "7:30 or 19:30"
                onEditingFinished: clock.alarmTime = text
            }
            Switch {
                text: "Alarm"
                checked: clock.alarmEnabled
                onToggled: clock.alarmEnabled = checked
            }
            // The same clock at its own size: one read-out pixel to one pixel.
            Quartzel {
                style: Quartzel.Short
                timeFormat: Quartzel.TwentyFourLeadZero
                foreColor: "lime"
                digitalBackColor: "#103010"
            }
        }

        Label {
            id: status
            objectName: "status"
            Layout.fillWidth: true
            text: clock.alarmEnabled ? "Alarm set for " + clock.alarmTime : "No alarm"
        }
    }
}
