// The home screen's tab bar: daily, home and events under the pages, core's sliding highlight
// behind the current one and a badge on a tab with news.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: bar

    readonly property ElementProxy highlight: Core.element("tabs/highlight")

    objectName: "tabs"
    visible: Core.element("tabs").active

    Rectangle {
        anchors.fill: parent
        color: Core.palette.panel
    }

    // The dividers between the tabs, under the highlight.
    Repeater {
        model: ["tabs/divider0", "tabs/divider1"]

        delegate: Rectangle {
            required property string modelData

            readonly property real at: Core.element(modelData).position.x
            // A divider at the highlight's edge would only draw a seam along it.
            readonly property bool edge: Math.abs(at - bar.highlight.position.x) < 1
                || Math.abs(at - bar.highlight.position.x - bar.highlight.size.width) < 1

            x: at - width / 2
            visible: !edge
            y: 30
            width: 4
            height: bar.height - 60
            color: Core.palette.panelInk
            opacity: 0.4
        }
    }

    Rectangle {
        objectName: "tabs/highlight"
        x: bar.highlight.position.x
        width: bar.highlight.size.width
        // Rounded at the top only: the bottom corners run past the canvas's edge.
        height: parent.height + radius
        color: Core.palette.face
        radius: 24
    }

    Repeater {
        model: [
            {name: "daily", sprite: "calendar", action: "Tabs.DailyTab", badge: true},
            {name: "home", sprite: "home", action: "Tabs.HomeTab", badge: false},
            {name: "events", sprite: "trophy", action: "Tabs.EventTab", badge: true},
        ]

        delegate: Item {
            id: tab

            required property var modelData
            readonly property ElementProxy element: Core.element("tabs/" + modelData.name)
            readonly property ElementProxy badge: modelData.badge
                ? Core.element("tabs/" + modelData.name + "/badge") : null

            objectName: element.path
            x: element.position.x
            width: element.size.width
            height: bar.height
            transform: [helper.shift, helper.grow]

            Sprite {
                name: tab.modelData.sprite
                anchors.centerIn: parent
                width: 120 * tab.element.scale.x
                height: width
            }

            Rectangle {
                objectName: tab.badge ? tab.badge.path : ""
                visible: tab.badge !== null && tab.badge.active
                x: parent.width / 2 + 40
                y: 24
                width: 44
                height: 44
                radius: 22
                color: Core.palette.alert
                border.color: Core.palette.inkLight
                border.width: 5
            }

            ButtonHelper {
                id: helper

                name: tab.modelData.action
                area: touch
            }

            MouseArea {
                id: touch

                anchors.fill: parent
                onClicked: {
                    helper.click();
                    Core.invoke(tab.modelData.action);
                }
            }
        }
    }
}
