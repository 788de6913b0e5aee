Attribute VB_Name = "modLedger"
Option Explicit

' Entries of every account, kept in one array that grows by ten at a time.
Public Type Entry
    Posted As Date
    Memo As String
    Amount As Currency
End Type

Public Entries() As Entry
Public EntryCount As Integer
Public Const APP_NAME = "Ledger"

Sub Main()
    ReDim Entries(1 To 10)
    frmMain.Show
End Sub

Public Sub AddEntry(ByVal Memo As String, ByVal Amount As Currency)
    If EntryCount = UBound(Entries) Then ReDim Preserve Entries(1 To EntryCount + 10)
    EntryCount = EntryCount + 1
    Entries(EntryCount).Posted = Now
    Entries(EntryCount).Memo = Memo
    Entries(EntryCount).Amount = Amount
End Sub

Public Function Balance() As Currency
    Dim i As Integer, Total As Currency
    For i = 1 To EntryCount
        Total = Total + Entries(i).Amount
    Next i
    Balance = Total
End Function

' Reads an amount as typed: blanks and a currency sign are dropped, a comma may stand for the decimal point, and anything that is not a number counts as zero.
Public Function ParseAmount(ByVal Text As String) As Currency
    Text = Trim$(Replace(Replace(Replace(Text, "$", ""), "€", ""), ",", "."))
    If IsNumeric(Text) Then ParseAmount = CCur(Val(Text)) Else ParseAmount = 0
End Function

Static Sub CountCalls()
    Dim Calls As Long
    Calls = Calls + 1
End Sub
