// The publisher kit's own windows: the privacy-consent dialog with its two answers, and the
// support panel offering to write to us.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: panels

    component Answer: DialogButton {
        id: answer

        property string caption
        property color ink: Core.palette.ink

        Caption {
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            text: Core.caption(answer.caption).text
            color: answer.ink
            bold: true
            font.pixelSize: 52
        }
    }

    component Message: Caption {
        required property string key

        width: parent.width
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: Core.caption(key).text
        color: Core.palette.ink
        font.pixelSize: 48
    }

    DialogBox {
        path: "kit/consent"
        title: Core.caption("CONSENT_TITLE").text
        anchors.fill: parent

        Message {
            key: "CONSENT_TEXT"
        }

        Item {
            width: parent.width
            height: 150

            Answer {
                objectName: "kit/consent/decline"
                action: "Consent.Decline"
                caption: "CONSENT_DECLINE"
                ink: Core.palette.inkSoft
                anchors.left: parent.left
            }

            Answer {
                objectName: "kit/consent/accept"
                action: "Consent.Accept"
                caption: "CONSENT_ACCEPT"
                anchors.right: parent.right
            }
        }
    }

    DialogBox {
        path: "kit/support"
        title: Core.caption("SUPPORT_TITLE").text
        anchors.fill: parent

        Message {
            key: "SUPPORT_TEXT"
        }

        Item {
            width: parent.width
            height: 150

            DialogButton {
                objectName: "kit/support/close"
                action: "Support.Close"
                sprite: "close"
                width: 220
                anchors.left: parent.left
            }

            Answer {
                objectName: "kit/support/mail"
                action: "GameUI.SendEmail"
                caption: "SUPPORT_MAIL"
                width: 500
                anchors.right: parent.right
            }
        }
    }
}
