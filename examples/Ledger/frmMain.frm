VERSION 5.00
Begin VB.Form frmMain
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Ledger"
   ClientHeight    =   4560
   ClientLeft      =   1140
   ClientTop       =   1515
   ClientWidth     =   6690
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   4560
   ScaleWidth      =   6690
   Begin VB.Frame fraEntry
      Caption         =   "New entry"
      Height          =   1215
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   6375
      Begin VB.TextBox txtMemo
         Height          =   315
         Left            =   120
         TabIndex        =   1
         Top             =   360
         Width           =   3615
      End
      Begin VB.TextBox txtAmount
         Alignment       =   1  'Right Justify
         Height          =   315
         Left            =   3840
         TabIndex        =   2
         Top             =   360
         Width           =   1215
      End
      Begin VB.CommandButton cmdAdd
         Caption         =   "&Add"
         Default         =   -1  'True
         Height          =   375
         Left            =   5160
         TabIndex        =   3
         Top             =   330
         Width           =   1095
      End
   End
   Begin VB.ListBox lstEntries
      BeginProperty Font 
         Name            =   "Courier New"
         Size            =   9
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   2400
      Left            =   120
      TabIndex        =   4
      Top             =   1440
      Width           =   6375
   End
   Begin VB.CommandButton cmdPrint
      Caption         =   "&Print statement"
      Height          =   375
      Left            =   120
      TabIndex        =   5
      Top             =   4020
      Width           =   1695
   End
   Begin VB.Label lblBalance
      Alignment       =   1  'Right Justify
      Caption         =   "0.00"
      Height          =   255
      Left            =   4800
      TabIndex        =   6
      Top             =   4080
      Width           =   1695
   End
   Begin VB.Menu mnuHelp
      Caption         =   "&Help"
      Begin VB.Menu mnuAbout
         Caption         =   "&About Ledger..."
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' The main window: one account, its entries and its balance.
Private m_Account As CAccount

Private Sub Form_Load()
    Set m_Account = New CAccount
    m_Account.Name = "Household"
	' Tabs, not blanks, indent this comment and the next line.
	lblBalance.Caption = Money(0)
End Sub

Private Sub cmdAdd_Click()
    Dim Amount As Currency
    Amount = ParseAmount(txtAmount.Text)
    If Amount = 0 Then Exit Sub
    m_Account.Post txtMemo.Text, Amount
    lstEntries.AddItem FormatRow(Date, txtMemo.Text, Amount)
    lblBalance.Caption = Money(m_Account.Balance)
End Sub

Private Sub cmdPrint_Click()
    PrintStatement m_Account   ' modPrint does the work
End Sub

' The account on show, for the statement printer.
Public Property Get Account() As CAccount
    Set Account = m_Account
End Property

Private Sub mnuAbout_Click()
    frmAbout.Show vbModal
End Sub

' One list row: the date, the memo cut or padded to 30 characters, and the amount right-aligned in 12 characters, so the columns line up in a fixed font.
Private Function FormatRow(ByVal When As Date, ByVal Memo As String, ByVal Amount As Currency) As String
    FormatRow = Format$(When, "yyyy-mm-dd") & "  " & PadRight(Left$(Memo, 30), 30) & "  " & PadLeft(Money(Amount), 12) & IIf(Amount < 0, " DR", " CR")
End Function
