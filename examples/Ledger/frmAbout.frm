VERSION 4.00
Begin VB.Form frmAbout
   BorderStyle     =   3  'Fixed Dialog
   Caption         =   "About Ledger"
   ClientHeight    =   1800
   ClientWidth     =   4200
   Height          =   2205
   Left            =   2400
   Top             =   2100
   Width           =   4320
   Begin VB.CommandButton cmdOK
      Cancel          =   -1  'True
      Caption         =   "OK"
      Height          =   375
      Left            =   3000
      TabIndex        =   0
      Top             =   1320
      Width           =   1095
   End
   Begin VB.Label lblTitle
      Caption         =   "Ledger 1.2 - a small household account book"
      Height          =   495
      Left            =   120
      TabIndex        =   1
      Top             =   240
      Width           =   3975
   End
End
Attribute VB_Name = "frmAbout"
Option Explicit

Private Sub Form_Load()
    lblTitle.Caption = App.Title & " " & App.Major & "." & App.Minor
End Sub

Private Sub cmdOK_Click()
    Unload Me
End Sub
